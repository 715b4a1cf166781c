#include "files/file_replace.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

#include "files/write_target.h"

namespace {

ReplaceResult Failed(FileOutcome outcome, bool needsInPlace) {
    ReplaceResult result;
    result.outcome = std::move(outcome);
    result.needsInPlace = needsInPlace;
    return result;
}

// What every temporary name of a save starts with; eight of [a-z0-9] follow.
constexpr std::string_view TEMPORARY_PREFIX = ".kvdedit-";
constexpr int TEMPORARY_LETTERS = 8;
// The first temporary names a save of a name tries are derived from that
// name, so that the next save of it finds what a killed one left by looking
// at these few names, never by listing a folder that may hold many files.
constexpr int DERIVED_NAMES = 8;
// Beyond them (each held by a running save, or taken by someone else), random
// ones, which a kill may leave for good.
constexpr int RANDOM_NAMES = 100;

std::string LettersOf(std::uint64_t number) {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(TEMPORARY_PREFIX);
    for (int i = 0; i < TEMPORARY_LETTERS; ++i) {
        name += LETTERS[number % (sizeof LETTERS - 1)];
        number /= sizeof LETTERS - 1;
    }
    return name;
}

// The attempt'th temporary name for a save of target: short, so that it fits
// in a folder wherever the target's name fits.
std::string TemporaryName(const std::string& target, int attempt) {
    if (attempt >= DERIVED_NAMES) {
        std::random_device random;
        return LettersOf((std::uint64_t{random()} << 32) | random());
    }
    // FNV-1a over the name and the attempt.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : target + '\0' + static_cast<char>('0' + attempt)) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return LettersOf(hash);
}

// Whether name in the folder is, without following a link, the file described.
bool StillNamed(int folder, const std::string& name, const struct stat& file) {
    struct stat named {};
    return fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, file);
}

// A running save holds its temporary file's lock from before the file has a
// name until it takes the target's, so a lock that is taken at once marks a
// leftover.
bool TakeLockAtOnce(int fd) {
    return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Removes name when it is a temporary file that a killed save of this user
// left: a regular file of this user, not locked by a running save.
void RemoveLeftover(int folder, const std::string& name) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !IsOwnRegularFile(status)) {
        return;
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

// The derived names of target alone: nothing else is opened or removed.
void RemoveLeftovers(int folder, const std::string& target) {
    for (int attempt = 0; attempt < DERIVED_NAMES; ++attempt) {
        RemoveLeftover(folder, TemporaryName(target, attempt));
    }
}

bool IsTemporaryName(std::string_view name) {
    return name.size() == TEMPORARY_PREFIX.size() + TEMPORARY_LETTERS &&
           name.starts_with(TEMPORARY_PREFIX) &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789",
                                  TEMPORARY_PREFIX.size()) == std::string_view::npos;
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
// temporary name for target.
Descriptor MakeNewFile(int folder, const std::string& target, mode_t mode,
                       std::string& temporaryName, int& error) {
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
    for (int attempt = 0; attempt < DERIVED_NAMES + RANDOM_NAMES; ++attempt) {
        temporaryName = TemporaryName(target, attempt);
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

// Gives an unnamed file a name in its folder: a temporary name for target,
// for the rename, or, when final, target itself while nothing has it.
int NameNewFile(int file, int folder, const std::string& target, bool final,
                std::string& temporaryName) {
    const std::string self = OwnName(file);
    if (final) {
        return linkat(AT_FDCWD, self.c_str(), folder, target.c_str(), AT_SYMLINK_FOLLOW) == 0
                   ? 0
                   : errno;
    }
    for (int attempt = 0; attempt < DERIVED_NAMES + RANDOM_NAMES; ++attempt) {
        const std::string name = TemporaryName(target, attempt);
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

// Puts the named temporary at target while nothing has that name; where the
// file system cannot rename so, a link and an unlink do the same.
int PlaceOnlyNew(int folder, const std::string& temporaryName, const std::string& target) {
    if (renameat2(folder, temporaryName.c_str(), folder, target.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL) {
        return errno;
    }
    if (linkat(folder, temporaryName.c_str(), folder, target.c_str(), 0) != 0) {
        return errno;
    }
    unlinkat(folder, temporaryName.c_str(), 0);
    return 0;
}

// The owner and group of the file it replaces; EPERM when this user cannot
// give them. The mode comes last, once nothing else may widen who may read.
int TakeOwner(int file, const struct stat& existing) {
    struct stat made {};
    if (fstat(file, &made) != 0) {
        return errno;
    }
    if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
        fchown(file, existing.st_uid, existing.st_gid) != 0) {
        return errno;
    }
    return 0;
}

// An ACL or an attribute that the file system or this user cannot give.
bool CannotBeGiven(int error) {
    return error == EPERM || error == EACCES || error == ENOTSUP || error == EOPNOTSUPP;
}

// The ACL and the extended attributes of the file it replaces, as the
// system's own tools copy them (the skips of /etc/xattr.conf). The ACL
// sets the mode's permission bits as it does on the old file.
ReplaceResult TakeAccess(int file, int folder, const std::string& name,
                         const struct stat& existing) {
    FileOutcome failure;
    Descriptor old =
        OpenCheckedFile(folder, name, existing, O_RDONLY | O_NONBLOCK | O_NOCTTY, failure);
    if (!old.IsOpen() && failure.cause == FileCause::PermissionDenied) {
        // A file this user may write but not read.
        old = OpenCheckedFile(folder, name, existing, O_WRONLY | O_NONBLOCK | O_NOCTTY, failure);
    }
    if (!old.IsOpen()) {
        return Failed(failure, failure.cause == FileCause::PermissionDenied);
    }
    errno = 0;
    if (perm_copy_fd(name.c_str(), old.Get(), name.c_str(), file, nullptr) != 0 ||
        attr_copy_fd(name.c_str(), old.Get(), name.c_str(), file, nullptr, nullptr) != 0) {
        const int error = errno != 0 ? errno : EPERM;
        return Failed(ErrorOutcome(error), CannotBeGiven(error));
    }
    return {};
}

}  // namespace

void RemoveLeftoversInOwnFolder(int folder) {
    const int readable = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0) {
        return;
    }
    DIR* listing = fdopendir(readable);
    if (listing == nullptr) {
        close(readable);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        if (IsTemporaryName(entry->d_name)) {
            RemoveLeftover(folder, entry->d_name);
        }
    }
    closedir(listing);
}

int SyncFolder(int folder) {
    Descriptor readable(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable.IsOpen()) {
        return errno;
    }
    return fsync(readable.Get()) == 0 || errno == EINVAL ? 0 : errno;
}

ReplaceResult ReplaceFile(int folder, const std::string& name, const ContentWriter& content,
                          const struct stat* existing, mode_t newMode, Placing placing) {
    RemoveLeftovers(folder, name);
    std::string temporaryName;
    int error = 0;
    // Only the owner may read it until it has the old file's access.
    Descriptor file =
        MakeNewFile(folder, name, existing != nullptr ? 0600 : newMode, temporaryName, error);
    if (!file.IsOpen()) {
        return Failed(ErrorOutcome(error),
                      existing != nullptr && (error == EACCES || error == EPERM));
    }
    struct stat made {};
    if (fstat(file.Get(), &made) != 0) {
        const int failure = errno;
        if (!temporaryName.empty()) {
            unlinkat(folder, temporaryName.c_str(), 0);
        }
        return Failed(ErrorOutcome(failure), false);
    }
    // An unnamed new file may already have the target's own name.
    bool atTarget = false;
    const auto discard = [&](FileOutcome failure, bool inPlace) -> ReplaceResult {
        file.Close();
        const std::string& given = atTarget ? name : temporaryName;
        if (!given.empty() && StillNamed(folder, given, made)) {
            unlinkat(folder, given.c_str(), 0);
        }
        return Failed(std::move(failure), inPlace);
    };
    if (existing != nullptr) {
        if (const int failure = TakeOwner(file.Get(), *existing); failure != 0) {
            return discard(ErrorOutcome(failure), failure == EPERM);
        }
        ReplaceResult access = TakeAccess(file.Get(), folder, name, *existing);
        if (!access.outcome.Succeeded()) {
            return discard(std::move(access.outcome), access.needsInPlace);
        }
        if (fchmod(file.Get(), existing->st_mode & 07777) != 0) {
            const int failure = errno;
            return discard(ErrorOutcome(failure), failure == EPERM);
        }
    }
    if (const int failure = content(file.Get()); failure != 0) {
        return discard(ErrorOutcome(failure), false);
    }
    if (fsync(file.Get()) != 0) {
        return discard(ErrorOutcome(errno), false);
    }
    // Taken now, from the file itself: by name after the rename it could be
    // another program's file.
    const std::optional<FileStamp> written = StampOfOpenFile(file.Get());
    const bool onlyNew = existing == nullptr && placing == Placing::OnlyNew;
    // A new output taken by another file meanwhile is not replaced.
    const auto placed = [&](int failure) {
        return failure == EEXIST && onlyNew ? CauseOutcome(FileCause::ReplacedDuringSave)
                                            : ErrorOutcome(failure);
    };
    const bool named = !temporaryName.empty();
    if (!named) {
        if (const int failure = NameNewFile(file.Get(), folder, name, onlyNew, temporaryName);
            failure != 0) {
            return discard(placed(failure), false);
        }
        atTarget = onlyNew;
    }
    // The lock stays with this copy until the caller lets it go, after the
    // close is checked.
    ReplaceResult done;
    done.locked = Descriptor(fcntl(file.Get(), F_DUPFD_CLOEXEC, 0));
    if (!done.locked.IsOpen()) {
        return discard(ErrorOutcome(errno), false);
    }
    if (const int failure = file.Close(); failure != 0) {
        return discard(ErrorOutcome(failure), false);
    }
    if (!atTarget) {
        const int failure =
            onlyNew
                ? PlaceOnlyNew(folder, temporaryName, name)
                : (renameat(folder, temporaryName.c_str(), folder, name.c_str()) == 0 ? 0 : errno);
        if (failure != 0) {
            // A single file mounted over the name cannot be replaced.
            return discard(placed(failure), failure == EBUSY && existing != nullptr);
        }
    }
    if (const int failure = SyncFolder(folder); failure != 0) {
        done.outcome = ErrorOutcome(failure);
        done.outcome.replacedUnsynced = true;
    }
    done.outcome.written = written;
    return done;
}
