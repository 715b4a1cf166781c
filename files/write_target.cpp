// Resolving a name for writing part by part, each part opened relative to its
// folder held open and never followed by the system, so that what is checked
// is what is written.
#include "files/write_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <optional>

namespace {

// The system's own limit on links followed in one name.
constexpr int MAX_LINKS = 40;

WriteTarget Refused(FileOutcome outcome) {
    WriteTarget target;
    target.outcome = std::move(outcome);
    return target;
}

// The parts of a name, in order. A name that ends in '/' stands for a folder,
// so it ends in "." (the root is "." alone).
std::deque<std::string> PartsOf(const std::string& text) {
    std::deque<std::string> parts;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    if (parts.empty() || text.ends_with('/')) {
        parts.push_back(".");
    }
    return parts;
}

// Whether the held folder is the process's own /proc/PID/fd, which
// /dev/fd and /dev/stdout lead to.
bool IsOwnOpenFilesFolder(int folder) {
    struct stat held {};
    struct stat own {};
    return fstat(folder, &held) == 0 && stat("/proc/self/fd", &own) == 0 && SameFile(held, own);
}

std::optional<int> DescriptorNumber(const std::string& part) {
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos ||
        part.size() > 9) {
        return std::nullopt;
    }
    return std::stoi(part);
}

bool ProtectedLinkRuleAllows(int folder, const struct stat& link) {
    struct stat status {};
    if (fstat(folder, &status) != 0) {
        return false;
    }
    const bool shared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == status.st_uid || link.st_uid == geteuid();
}

// The text of the link that the descriptor (O_PATH, not followed) holds.
std::optional<std::string> LinkText(int link, int& error) {
    std::string text(PATH_MAX, '\0');
    const ssize_t length = readlinkat(link, "", text.data(), text.size());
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

Descriptor OpenFolder(const char* name) {
    return Descriptor(open(name, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

WriteTarget ResolveWriteTarget(const std::string& name) {
    Descriptor folder = OpenFolder(name.starts_with('/') ? "/" : ".");
    if (!folder.IsOpen()) {
        return Refused(ErrorOutcome(errno));
    }
    std::deque<std::string> parts = PartsOf(name);
    for (int followed = 0;;) {
        const std::string part = std::move(parts.front());
        parts.pop_front();
        const bool last = parts.empty();
        Descriptor found(openat(folder.Get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!found.IsOpen()) {
            // A name to be made; a missing folder on the way is refused.
            if (errno == ENOENT && last) {
                WriteTarget target;
                target.folder = std::move(folder);
                target.name = part;
                return target;
            }
            return Refused(ErrorOutcome(errno));
        }
        struct stat status {};
        if (fstat(found.Get(), &status) != 0) {
            return Refused(ErrorOutcome(errno));
        }
        if (S_ISLNK(status.st_mode)) {
            if (const std::optional<int> open = DescriptorNumber(part);
                open && last && IsOwnOpenFilesFolder(folder.Get())) {
                WriteTarget target;
                target.openFile = *open;
                return target;
            }
            if (followed++ == MAX_LINKS) {
                return Refused(ErrorOutcome(ELOOP));
            }
            if (!ProtectedLinkRuleAllows(folder.Get(), status)) {
                FileOutcome outcome;
                outcome.cause = FileCause::ForeignLink;
                return Refused(outcome);
            }
            int error = 0;
            const std::optional<std::string> text = LinkText(found.Get(), error);
            if (!text) {
                return Refused(ErrorOutcome(error));
            }
            if (text->starts_with('/')) {
                folder = OpenFolder("/");
                if (!folder.IsOpen()) {
                    return Refused(ErrorOutcome(errno));
                }
            }
            const std::deque<std::string> linked = PartsOf(*text);
            parts.insert(parts.begin(), linked.begin(), linked.end());
            continue;
        }
        if (last) {
            WriteTarget target;
            target.folder = std::move(folder);
            target.name = part;
            target.exists = true;
            target.status = status;
            return target;
        }
        if (!S_ISDIR(status.st_mode)) {
            return Refused(ErrorOutcome(ENOTDIR));
        }
        folder = std::move(found);
    }
}

Descriptor OpenCheckedFile(int folder, const std::string& name, const struct stat& checked,
                           int flags, FileOutcome& failure) {
    Descriptor file(openat(folder, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC));
    if (!file.IsOpen()) {
        // The file checked was no link, so a link there now took its place.
        failure =
            errno == ELOOP ? CauseOutcome(FileCause::ReplacedDuringSave) : ErrorOutcome(errno);
        return file;
    }
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) {
        failure = ErrorOutcome(errno);
        return Descriptor();
    }
    if (!SameFile(status, checked)) {
        failure.cause = FileCause::ReplacedDuringSave;
        return Descriptor();
    }
    return file;
}
