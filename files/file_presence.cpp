// FileExists: the name itself is looked at, not what a link points to.
#include "files/file_presence.h"

#include <sys/stat.h>

#include <optional>
#include <string>

bool FileExists(FilePath path) {
    const std::optional<std::string> name = UsableFileName(path);
    struct stat status {};
    return name && lstat(name->c_str(), &status) == 0;
}
