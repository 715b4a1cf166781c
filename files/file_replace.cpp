#include "files/file_replace.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <random>

#include "files/posix_file.h"
#include "files/write_target.h"

namespace {

// What every temporary name of a save starts with, so that the next save in
// the folder knows a leftover of a killed one.
constexpr std::string_view TEMPORARY_PREFIX = ".kvdedit-";

// Short, so that the temporary name fits in a folder wherever the target's
// name fits.
std::string TemporaryName() {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name(TEMPORARY_PREFIX);
    for (int i = 0; i < 8; ++i) {
        name += LETTERS[random() % (sizeof LETTERS - 1)];
    }
    return name;
}

// Whether name in the folder is, without following a link, the file described.
bool StillNamed(int folder, const std::string& name, const struct stat& file) {
    struct stat named {};
    return fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, file);
}

// A running save holds its temporary file's lock from before the file has a
// name until the rename, so a lock that is taken at once marks a leftover.
bool TakeLockAtOnce(int fd) {
    return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Removes the temporary files that this user's killed saves left in the
// folder: our prefix, regular files of this user, and not locked by a running
// save. Nothing else is opened or removed.
void RemoveLeftovers(int folder) {
    const int readable = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0) {
        // A folder that may be searched but not read: no leftover can be found.
        return;
    }
    struct CloseListing {
        void operator()(DIR* listing) const { closedir(listing); }
    };
    const std::unique_ptr<DIR, CloseListing> listing(fdopendir(readable));
    if (!listing) {
        close(readable);
        return;
    }
    while (const dirent* entry = readdir(listing.get())) {
        const std::string name = entry->d_name;
        struct stat status {};
        if (!name.starts_with(TEMPORARY_PREFIX) ||
            fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !IsOwnRegularFile(status)) {
            continue;
        }
        // Opened for what its mode lets the owner do, which may be writing alone.
        const int access = (status.st_mode & S_IRUSR) != 0 ? O_RDONLY : O_WRONLY;
        const Descriptor file(
            openat(folder, name.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        if (file.IsOpen() && fstat(file.Get(), &opened) == 0 && SameFile(opened, status) &&
            TakeLockAtOnce(file.Get()) && StillNamed(folder, name, opened)) {
            unlinkat(folder, name.c_str(), 0);
        }
    }
}

bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// The name through which an unnamed file is linked into its folder.
std::string OwnName(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// An unnamed file can be given a name only through /proc, which a process
// may lack (a mount namespace without it).
bool CanBeNamed(int fd) {
    struct stat named {};
    struct stat file {};
    return stat(OwnName(fd).c_str(), &named) == 0 && fstat(fd, &file) == 0 && SameFile(named, file);
}

// A new file in the folder, locked: unnamed where the system allows it and
// can name it later, so that a kill leaves nothing behind; otherwise under a
// temporary name.
Descriptor MakeNewFile(int folder, mode_t mode, std::string& temporaryName, int& error) {
    Descriptor file(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (file.IsOpen() && CanBeNamed(file.Get())) {
        // Nobody else can reach a file without a name, so the lock is free.
        error = TakeLockAtOnce(file.Get()) ? 0 : errno;
        return error == 0 ? std::move(file) : Descriptor();
    }
    if (!file.IsOpen() && !NoUnnamedFiles(errno)) {
        error = errno;
        return file;
    }
    // An unnamed file that could not be named is let go for a named one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = TemporaryName();
        file = Descriptor(openat(folder, temporaryName.c_str(),
                                 O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.IsOpen() && errno == EEXIST) {
            continue;
        }
        if (!file.IsOpen()) {
            error = errno;
            temporaryName.clear();
            return file;
        }
        // Another save may take the new file for a leftover before it is
        // locked and remove it; then it is made again under another name.
        struct stat made {};
        if (TakeLockAtOnce(file.Get())) {
            if (fstat(file.Get(), &made) == 0 && StillNamed(folder, temporaryName, made)) {
                error = 0;
                return file;
            }
        } else if (errno != EWOULDBLOCK) {
            error = errno;
            unlinkat(folder, temporaryName.c_str(), 0);
            temporaryName.clear();
            return Descriptor();
        }
    }
    temporaryName.clear();
    error = EEXIST;
    return Descriptor();
}

// Gives an unnamed file a temporary name in its folder, for the rename.
int NameNewFile(int file, int folder, std::string& temporaryName) {
    const std::string self = OwnName(file);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryName();
        if (linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporaryName = name;
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// The owner, group and mode of the file it replaces; EPERM when this user
// cannot give them.
int TakeAttributes(int file, const struct stat& existing) {
    struct stat made {};
    if (fstat(file, &made) != 0) {
        return errno;
    }
    if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
        fchown(file, existing.st_uid, existing.st_gid) != 0) {
        return errno;
    }
    return fchmod(file, existing.st_mode & 07777) == 0 ? 0 : errno;
}

// The ACL and the extended attributes of the file it replaces, as the
// system's own tools copy them (the skips of /etc/xattr.conf); false when
// one cannot be given, so that the file is written in place instead.
bool TakeAccess(int file, int folder, const std::string& name, const struct stat& existing) {
    FileOutcome changed;
    Descriptor old =
        OpenCheckedFile(folder, name, existing, O_RDONLY | O_NONBLOCK | O_NOCTTY, changed);
    if (!old.IsOpen() && changed.cause == FileCause::PermissionDenied) {
        // A file this user may write but not read.
        old = OpenCheckedFile(folder, name, existing, O_WRONLY | O_NONBLOCK | O_NOCTTY, changed);
    }
    return old.IsOpen() &&
           perm_copy_fd(name.c_str(), old.Get(), name.c_str(), file, nullptr) == 0 &&
           attr_copy_fd(name.c_str(), old.Get(), name.c_str(), file, nullptr, nullptr) == 0;
}

int SyncFolder(int folder) {
    Descriptor readable(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable.IsOpen()) {
        // A folder that may be searched but not read cannot be synced by us.
        return 0;
    }
    return fsync(readable.Get()) == 0 || errno == EINVAL ? 0 : errno;
}

}  // namespace

ReplaceResult ReplaceFile(int folder, const std::string& name, const ContentWriter& content,
                          const struct stat* existing, mode_t newMode) {
    RemoveLeftovers(folder);
    std::string temporaryName;
    int error = 0;
    Descriptor file =
        MakeNewFile(folder, existing != nullptr ? 0600 : newMode, temporaryName, error);
    if (!file.IsOpen()) {
        return {ErrorOutcome(error), existing != nullptr && (error == EACCES || error == EPERM)};
    }
    const auto discard = [&](int failure, bool inPlace) -> ReplaceResult {
        file.Close();
        if (!temporaryName.empty()) {
            unlinkat(folder, temporaryName.c_str(), 0);
        }
        return {ErrorOutcome(failure), inPlace};
    };
    if (existing != nullptr) {
        if (const int failure = TakeAttributes(file.Get(), *existing); failure != 0) {
            return discard(failure, failure == EPERM);
        }
        if (!TakeAccess(file.Get(), folder, name, *existing)) {
            return discard(EPERM, true);
        }
    }
    if (const int failure = content(file.Get()); failure != 0) {
        return discard(failure, false);
    }
    if (fsync(file.Get()) != 0) {
        return discard(errno, false);
    }
    // Taken now, from the file itself: by name after the rename it could be
    // another program's file.
    const std::optional<FileStamp> written = StampOfOpenFile(file.Get());
    if (temporaryName.empty()) {
        if (const int failure = NameNewFile(file.Get(), folder, temporaryName); failure != 0) {
            return discard(failure, false);
        }
    }
    // The lock stays with this copy until the rename, after the close is checked.
    const Descriptor locked(fcntl(file.Get(), F_DUPFD_CLOEXEC, 0));
    if (!locked.IsOpen()) {
        return discard(errno, false);
    }
    if (const int failure = file.Close(); failure != 0) {
        return discard(failure, false);
    }
    if (renameat(folder, temporaryName.c_str(), folder, name.c_str()) != 0) {
        return discard(errno, false);
    }
    ReplaceResult done;
    if (const int failure = SyncFolder(folder); failure != 0) {
        done.outcome = ErrorOutcome(failure);
        done.outcome.replacedUnsynced = true;
    }
    done.outcome.written = written;
    return done;
}
