// The floor of a durable save: a minimal C++ program that reads a file and
// writes its bytes back in its place the way a save survives a power cut: a
// temporary file in the same folder, synced, renamed over the file, and the
// folder synced.
// Usage: bare_durable_save FILE
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    const std::string name = argv[1];
    std::ifstream file(name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::string temporary = name + ".tmp";
    const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || write(out, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        fsync(out) != 0 || close(out) != 0 || rename(temporary.c_str(), name.c_str()) != 0) {
        return 1;
    }
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return directory >= 0 && fsync(directory) == 0 && close(directory) == 0 ? 0 : 1;
}
