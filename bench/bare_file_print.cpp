// The floor of a command-line program that shows a file: a minimal C++
// program that reads the file and writes it to its standard output.
// Usage: bare_file_print FILE
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::cout << bytes;
    return file.bad() || !std::cout ? 1 : 0;
}
