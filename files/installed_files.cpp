// The installed examples, found from /proc's link to the running executable.
#include "files/installed_files.h"

#include <unistd.h>

#include <climits>

std::optional<std::string> InstalledExample(std::string_view name) {
    char executable[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof executable) {
        return std::nullopt;
    }
    // The link is a full path, so it has a slash before the program's name.
    const std::string_view path(executable, static_cast<std::size_t>(length));
    return std::string(path.substr(0, path.rfind('/'))) + "/" KVD_EXAMPLES_FROM_PROGRAM "/" +
           std::string(name);
}
