/*
 * Resolves a name given for writing by following its symbolic links one at a time rather than
 * letting the kernel do it, so that each link can be checked. The walk ends at a file that is not
 * a link, at a name still to be made in an existing folder, or at one of this process's own
 * descriptors when a link lies in /proc/PID/fd. A refusal carries errno through ErrorOutcome, or
 * ForeignLink when the protected-link rule would stop the link.
 */
#include "platform/write_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/posix_file.h"

namespace {

// The system's own limit on links followed in one name.
constexpr int MAX_LINKS = 40;

WriteTarget Refused(int error) {
    // Only the outcome is set: path stays empty and openFile stays -1.
    WriteTarget target;
    target.outcome = ErrorOutcome(error);
    return target;
}

// The descriptor a link in the process's own /proc/PID/fd (which /dev/fd and
// /dev/stdout lead to) stands for.
std::optional<int> OwnOpenFile(const std::string& link) {
    // realpath follows /dev/fd and /proc/self/fd to /proc/<pid>/fd. For example, the link
    // /proc/self/fd/1 gives the folder /proc/1234/fd, which matches only in process 1234.
    const std::unique_ptr<char, decltype(&std::free)> folder(
        realpath(FolderOf(link).c_str(), nullptr), &std::free);
    if (!folder || std::string(folder.get()) != "/proc/" + std::to_string(getpid()) + "/fd") {
        return std::nullopt;
    }
    const std::string number = LastPartOf(link);
    // Only digits are accepted, at most 9 of them, so 999999999 is the largest value and stoi
    // cannot overflow an int.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
        number.size() > 9) {
        return std::nullopt;
    }
    return std::stoi(number);
}

bool ProtectedLinkRuleAllows(const std::string& link, const struct stat& linkStatus) {
    struct stat folder {};
    if (stat(FolderOf(link).c_str(), &folder) != 0) {
        return false;
    }
    // The rule applies only to folders that are both sticky and writable by everyone.
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || linkStatus.st_uid == folder.st_uid || linkStatus.st_uid == geteuid();
}

std::optional<std::string> LinkText(const std::string& link, int& error) {
    // readlink does not end the text with a null, and a result that fills the whole buffer may
    // have been cut short, so it is treated as too long.
    std::string text(PATH_MAX, '\0');
    const ssize_t length = readlink(link.c_str(), text.data(), text.size());
    if (length < 0) {
        error = errno;
        return std::nullopt;
    }
    if (static_cast<std::size_t>(length) >= text.size()) {
        error = ENAMETOOLONG;
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

WriteTarget ResolveWriteTarget(const std::string& name) {
    std::string path = name;
    // followed counts the links already followed, so the limit check lets 40 links through and
    // refuses the 41st with ELOOP.
    for (int followed = 0;; ++followed) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) {
            const int error = errno;
            // Errors other than a missing name, such as EACCES, refuse the write at once.
            if (error != ENOENT) {
                return Refused(error);
            }
            // A name to be made: its folder must be there.
            struct stat folder {};
            // stat follows any links in the folder part of the name.
            if (stat(FolderOf(path).c_str(), &folder) != 0) {
                return Refused(errno);
            }
            if (!S_ISDIR(folder.st_mode)) {
                return Refused(ENOTDIR);
            }
            return WriteTarget{{}, path, -1};
        }
        if (!S_ISLNK(status.st_mode)) {
            return WriteTarget{{}, path, -1};
        }
        // This check comes before the link limit and the protected-link rule, so a link to an own
        // descriptor is taken even after many other links.
        if (const std::optional<int> open = OwnOpenFile(path)) {
            return WriteTarget{{}, path, *open};
        }
        if (followed == MAX_LINKS) {
            return Refused(ELOOP);
        }
        if (!ProtectedLinkRuleAllows(path, status)) {
            WriteTarget target;
            target.outcome.cause = FileCause::ForeignLink;
            return target;
        }
        int error = 0;
        const std::optional<std::string> text = LinkText(path, error);
        if (!text) {
            return Refused(error);
        }
        // Relative link text is joined to the link's own folder. For example, the link /tmp/a
        // holding "b" leads to /tmp/b.
        path = text->starts_with('/') ? *text : FolderOf(path) + "/" + *text;
    }
}
