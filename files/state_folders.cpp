// The private state folder on the system's calls: each folder opened by its
// parent's descriptor, each file relative to the checked folder with
// O_NOFOLLOW, locks with flock, which the kernel drops with the process.
#include "files/state_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

constexpr mode_t PRIVATE_FOLDER_MODE = 0700;
constexpr mode_t PRIVATE_FILE_MODE = 0600;

std::vector<std::string> PartsOf(std::string_view path) {
    std::vector<std::string> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return parts;
}

// Why a folder of the state may not be trusted, or None when it may.
StateFolderProblem Distrust(const struct stat& status) {
    if (!S_ISDIR(status.st_mode)) {
        return StateFolderProblem::NotFolder;
    }
    if (status.st_uid != geteuid()) {
        return StateFolderProblem::OtherUsersFolder;
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return StateFolderProblem::OthersMayWrite;
    }
    return StateFolderProblem::None;
}

// error, when not 0, is the system's error number that tells why.
PrivateFolderOpening Refused(std::string path, StateFolderProblem problem, int error = 0) {
    PrivateFolderOpening opening;
    opening.problem = problem;
    if (error != 0) {
        opening.cause = ErrorOutcome(error);
        opening.cause.systemText = std::strerror(error);
    }
    opening.path = std::move(path);
    return opening;
}

}  // namespace

std::string StateHome() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return state;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/state";
    }
    return {};
}

PrivateFolderOpening OpenStateFolder(const std::string& home, std::string_view sub) {
    if (home.empty()) {
        return Refused({}, StateFolderProblem::NoStateHome);
    }
    std::vector<std::string> parts = PartsOf(home);
    const std::size_t firstPrivate = parts.size();
    parts.emplace_back("kvdedit");
    for (std::string& part : PartsOf(sub)) {
        parts.push_back(std::move(part));
    }
    std::string path;
    Descriptor folder(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        return Refused("/", StateFolderProblem::CannotOpen, errno);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        path += "/" + part;
        // The user's own way to the state home may pass through links; from
        // the program's folder on, nothing may.
        const bool mustBePrivate = i >= firstPrivate;
        const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC | (mustBePrivate ? O_NOFOLLOW : 0);
        Descriptor next(openat(folder.Get(), part.c_str(), flags));
        bool made = false;
        if (!next.IsOpen() && errno == ENOENT) {
            // root run with a user's HOME must not leave folders there that
            // the user cannot change.
            struct stat parent {};
            if (fstat(folder.Get(), &parent) != 0) {
                return Refused(path, StateFolderProblem::CannotOpen, errno);
            }
            if (parent.st_uid != geteuid()) {
                return Refused(path, StateFolderProblem::InOtherUsersFolder);
            }
            if (mkdirat(folder.Get(), part.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) {
                return Refused(path, StateFolderProblem::CannotMake, errno);
            }
            // The new folder lasts only once its parent is synced; a file kept
            // in it counts on that.
            if (const int error = SyncFolder(folder.Get()); error != 0) {
                return Refused(path, StateFolderProblem::CannotMake, error);
            }
            made = true;
            next = Descriptor(openat(folder.Get(), part.c_str(), flags | O_NOFOLLOW));
        }
        if (!next.IsOpen()) {
            if (errno == ELOOP || errno == ENOTDIR) {
                return Refused(path, StateFolderProblem::LinkOrNotFolder);
            }
            return Refused(path, StateFolderProblem::CannotOpen, errno);
        }
        struct stat status {};
        if (fstat(next.Get(), &status) != 0) {
            return Refused(path, StateFolderProblem::CannotOpen, errno);
        }
        // A umask that takes the owner's own bits must not lock the user out.
        if (made && status.st_uid == geteuid() && (status.st_mode & 07777) != PRIVATE_FOLDER_MODE &&
            fchmodat(folder.Get(), part.c_str(), PRIVATE_FOLDER_MODE, 0) == 0) {
            fstat(next.Get(), &status);
        }
        if (mustBePrivate || made) {
            if (const StateFolderProblem why = Distrust(status); why != StateFolderProblem::None) {
                return Refused(path, why);
            }
        }
        folder = std::move(next);
    }
    // What killed writes of this user's runs left; the folder is small.
    RemoveLeftoversInOwnFolder(folder.Get());
    PrivateFolderOpening opening;
    opening.path = path;
    opening.folder = std::make_unique<PrivateFolder>(std::move(folder), path);
    return opening;
}

std::vector<PrivateFolder::OwnFile> PrivateFolder::OwnFiles() const {
    std::vector<OwnFile> names;
    const int readable = openat(folder_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0) {
        return names;
    }
    DIR* listing = fdopendir(readable);
    if (listing == nullptr) {
        close(readable);
        return names;
    }
    while (const dirent* entry = readdir(listing)) {
        struct stat status {};
        if (fstatat(folder_.Get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            IsOwnRegularFile(status)) {
            names.push_back({entry->d_name, status.st_mtim.tv_sec});
        }
    }
    closedir(listing);
    std::sort(names.begin(), names.end(),
              [](const OwnFile& a, const OwnFile& b) { return a.name < b.name; });
    return names;
}

FileContent PrivateFolder::ReadOwnFile(const std::string& name, std::size_t limit) const {
    Descriptor file(openat(folder_.Get(), name.c_str(),
                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    FileContent content;
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) {
        content.outcome = ErrorOutcome(errno);
        return content;
    }
    if (!IsOwnRegularFile(status)) {
        content.outcome.cause = FileCause::NotRegularFile;
        return content;
    }
    return ReadOpenFile(file.Get(), static_cast<std::size_t>(status.st_size), limit);
}

FileOutcome PrivateFolder::WriteOwnFile(const std::string& name, std::string_view bytes) const {
    return WriteOwnFile(name, [bytes](int fd) { return WriteAll(fd, bytes); });
}

FileOutcome PrivateFolder::WriteOwnFile(const std::string& name,
                                        const ContentWriter& content) const {
    IgnoreFileSizeSignal();
    // The umask may have left the owner without a bit, or others with some.
    const auto privateContent = [&content](int fd) {
        return fchmod(fd, PRIVATE_FILE_MODE) == 0 ? content(fd) : errno;
    };
    return ReplaceFile(folder_.Get(), name, privateContent, nullptr, PRIVATE_FILE_MODE,
                       Placing::MayReplace)
        .outcome;
}

void PrivateFolder::RemoveOwnFile(const std::string& name) const {
    struct stat status {};
    if (fstatat(folder_.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        IsOwnRegularFile(status)) {
        unlinkat(folder_.Get(), name.c_str(), 0);
    }
}

std::unique_ptr<FolderLock> PrivateFolder::WriteLockedFile(const std::string& name,
                                                           const ContentWriter& content,
                                                           FileOutcome& outcome) const {
    IgnoreFileSizeSignal();
    const auto privateContent = [&content](int fd) {
        return fchmod(fd, PRIVATE_FILE_MODE) == 0 ? content(fd) : errno;
    };
    ReplaceResult made = ReplaceFile(folder_.Get(), name, privateContent, nullptr,
                                     PRIVATE_FILE_MODE, Placing::OnlyNew);
    outcome = std::move(made.outcome);
    if (outcome.replacedUnsynced) {
        // Not durable, so not kept: a later start would take it for real.
        unlinkat(folder_.Get(), name.c_str(), 0);
    }
    if (!outcome.Succeeded()) {
        return nullptr;
    }
    Descriptor folder(fcntl(folder_.Get(), F_DUPFD_CLOEXEC, 0));
    if (!folder.IsOpen()) {
        outcome = ErrorOutcome(errno);
        unlinkat(folder_.Get(), name.c_str(), 0);
        return nullptr;
    }
    return std::make_unique<FolderLock>(std::move(folder), name, std::move(made.locked));
}

std::unique_ptr<FolderLock> PrivateFolder::TryLock(const std::string& name) const {
    // Twice: a name made by another run between the two looks is opened then.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Descriptor file(openat(folder_.Get(), name.c_str(),
                               O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!file.IsOpen() && errno == ENOENT) {
            FileOutcome made;
            std::unique_ptr<FolderLock> lock = WriteLockedFile(
                name, [](int) { return 0; }, made);
            if (lock || made.cause != FileCause::ReplacedDuringSave) {
                return lock;
            }
            continue;
        }
        struct stat held {};
        if (!file.IsOpen() || fstat(file.Get(), &held) != 0 || !IsOwnRegularFile(held) ||
            flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
            return nullptr;
        }
        // Another process may have removed the name with its lock while this
        // one waited to open it; a lock on a file no longer named locks nothing.
        struct stat named {};
        if (fstatat(folder_.Get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            named.st_ino != held.st_ino || named.st_dev != held.st_dev) {
            return nullptr;
        }
        Descriptor folder(fcntl(folder_.Get(), F_DUPFD_CLOEXEC, 0));
        if (!folder.IsOpen()) {
            return nullptr;
        }
        return std::make_unique<FolderLock>(std::move(folder), name, std::move(file));
    }
    return nullptr;
}

int FolderLock::RemoveFile() {
    const int error = unlinkat(folder_.Get(), name_.c_str(), 0) == 0 ? 0 : errno;
    name_.clear();
    return error;
}

FolderLock::~FolderLock() {
    // Removed while still held, so that nobody takes a lock on a name that is going.
    if (!name_.empty()) {
        unlinkat(folder_.Get(), name_.c_str(), 0);
    }
}

std::string UniqueRunName() {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return std::to_string(getpid()) + "." + std::to_string(now.count());
}
