// Full paths by the same rules as Qt's file information, on getcwd and chdir.
#include "files/absolute_path.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// The current directory, or nothing when the system cannot give it (it was
// removed, or its path is longer than any buffer tried).
std::string CurrentDirectory() {
    std::string buffer(256, '\0');
    while (buffer.size() <= (1u << 20)) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr) {
            buffer.resize(buffer.find('\0'));
            return buffer;
        }
        if (errno != ERANGE) {
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    return {};
}

// Qt's QDir::cleanPath: the segments with "." and empty ones left out and
// each ".." taking away the segment before it; one with nothing before it
// stays. No final "/" but on the root alone.
std::string CleanPath(std::string_view path) {
    const bool absolute = path.starts_with('/');
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        const std::size_t end = path.find('/');
        const std::string_view segment = path.substr(0, end);
        path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
        if (segment.empty() || segment == ".") {
            continue;
        }
        if (segment == ".." && !segments.empty() && segments.back() != "..") {
            segments.pop_back();
        } else {
            segments.push_back(segment);
        }
    }
    std::string clean = absolute ? "/" : "";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        clean += (i == 0 ? "" : "/");
        clean += segments[i];
    }
    return clean.empty() ? "." : clean;
}

}  // namespace

std::string AbsolutePath(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    std::string path = name.starts_with('/') ? "" : CurrentDirectory();
    if (name != ".") {
        if (!path.empty() && !path.ends_with('/')) {
            path += '/';
        }
        path += name;
    }
    if (path.empty() || path == "/") {
        return path;
    }
    const bool folder = path.ends_with('/');
    return CleanPath(path) + (folder ? "/" : "");
}

std::string EnterFolderOf(std::string_view file) {
    const std::string path = AbsolutePath(file);
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
        // A folder that cannot be entered is told when the file fails to open.
        [[maybe_unused]] const int entered = chdir(folder.c_str());
    }
    return path;
}
