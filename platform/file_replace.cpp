/*
 * Writes a regular file whole in one of two ways. ReplaceFileIn fills a new file in the target's
 * folder, which is unnamed through O_TMPFILE where the system allows it and otherwise has a random
 * temporary name. It gives that file the old owner, group and mode, syncs it and renames it over
 * the target. When the folder refuses new files or the attributes cannot be given, needsInPlace
 * sends the caller to WriteInPlace. WriteInPlace locks the file, backs up its old content, writes
 * over it and restores it on failure.
 */
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "platform/in_place_backup.h"
#include "platform/posix_file.h"

namespace {

// Short, so that the temporary name fits in a folder wherever the target's
// name fits.
std::string TemporaryName() {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = ".kvdedit-";
    for (int i = 0; i < 8; ++i) {
        name += LETTERS[random() % (sizeof LETTERS - 1)];
    }
    return name;
}

// These errors mean an unnamed file is not supported here, rather than a real failure; only they
// lead to the named fallback.
bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A new file in the folder: unnamed where the file system allows it, so that
// a kill leaves nothing behind; otherwise under a temporary name.
Descriptor MakeNewFile(int folder, mode_t mode, std::string& temporaryName, int& error) {
    Descriptor file(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (file.IsOpen() || !NoUnnamedFiles(errno)) {
        error = file.IsOpen() ? 0 : errno;
        return file;
    }
    // Only a name collision (EEXIST) tries another name, up to 100 times. Any other failure, or
    // running out of attempts, returns a closed descriptor with temporaryName cleared.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = TemporaryName();
        file = Descriptor(
            openat(folder, temporaryName.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
        if (file.IsOpen() || errno != EEXIST) {
            error = file.IsOpen() ? 0 : errno;
            if (!file.IsOpen()) {
                temporaryName.clear();
            }
            return file;
        }
    }
    temporaryName.clear();
    error = EEXIST;
    return file;
}

// Gives an unnamed file a temporary name in its folder, for the rename.
int NameNewFile(int file, int folder, std::string& temporaryName) {
    // The unnamed file is linked into the folder through its /proc/self/fd entry.
    // AT_SYMLINK_FOLLOW makes the link point to the file itself rather than to the proc symlink.
    const std::string self = "/proc/self/fd/" + std::to_string(file);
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
    // fchown is called only when the owner or group differ, so a user replacing their own file
    // with their own group needs no privilege for it.
    if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
        fchown(file, existing.st_uid, existing.st_gid) != 0) {
        return errno;
    }
    return fchmod(file, existing.st_mode & 07777) == 0 ? 0 : errno;
}

int SyncFolder(int folder) {
    Descriptor readable(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable.IsOpen()) {
        // A folder that may be searched but not read cannot be synced by us.
        return 0;
    }
    // EINVAL, from a folder that does not support syncing, counts as success.
    return fsync(readable.Get()) == 0 || errno == EINVAL ? 0 : errno;
}

ReplaceResult Failed(int error) {
    return {ErrorOutcome(error), false};
}

// Waits a little for another writer of the same file to finish.
bool LockForWriting(int fd) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(10);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // An interrupted call or a lock that is still held is retried every 10 ms until the
        // 10-second deadline; any other flock error fails at once.
        if ((errno != EWOULDBLOCK && errno != EINTR) || steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

// The outcome of a failed in-place write after the old content was put back,
// or kept in the backup when it could not be.
FileOutcome Restored(int error, int restoreError, InPlaceBackup& backup) {
    FileOutcome outcome = ErrorOutcome(error);
    if (restoreError != 0) {
        outcome.keptIn = backup.KeepFile();
    }
    return outcome;
}

int WriteOver(int file, std::string_view bytes) {
    if (const int error = WriteAll(file, bytes, 0); error != 0) {
        return error;
    }
    // Truncating after the write drops whatever old content lay past the new end.
    if (ftruncate(file, static_cast<off_t>(bytes.size())) != 0 || fsync(file) != 0) {
        return errno;
    }
    return 0;
}

}  // namespace

ReplaceResult ReplaceFile(const std::string& path, const ContentWriter& content,
                          const struct stat* existing, mode_t newMode) {
    Descriptor folder(open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        return Failed(errno);
    }
    return ReplaceFileIn(folder.Get(), LastPartOf(path), content, existing, newMode);
}

ReplaceResult ReplaceFileIn(int folder, const std::string& name, const ContentWriter& content,
                            const struct stat* existing, mode_t newMode) {
    std::string temporaryName;
    int error = 0;
    Descriptor file =
        MakeNewFile(folder, existing != nullptr ? 0600 : newMode, temporaryName, error);
    if (!file.IsOpen()) {
        // A refusal to create a file in the folder asks for the in-place write only when there is
        // an existing file to write over.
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
    }
    if (const int failure = content(file.Get()); failure != 0) {
        return discard(failure, false);
    }
    // The file is synced before it gets a name or is renamed, so the target never names a file
    // whose content is not yet on disk.
    if (fsync(file.Get()) != 0) {
        return discard(errno, false);
    }
    if (temporaryName.empty()) {
        if (const int failure = NameNewFile(file.Get(), folder, temporaryName); failure != 0) {
            return discard(failure, false);
        }
    }
    if (const int failure = file.Close(); failure != 0) {
        return discard(failure, false);
    }
    if (renameat(folder, temporaryName.c_str(), folder, name.c_str()) != 0) {
        return discard(errno, false);
    }
    ReplaceResult done;
    // The replacement has already happened, so a failed folder sync is reported with
    // replacedUnsynced rather than as a plain failure.
    if (const int failure = SyncFolder(folder); failure != 0) {
        done.outcome = ErrorOutcome(failure);
        done.outcome.replacedUnsynced = true;
    }
    return done;
}

FileOutcome WriteInPlace(const std::string& path, std::string_view bytes) {
    // O_NONBLOCK keeps the open from hanging on a FIFO before the S_ISREG check refuses it.
    Descriptor file(open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) {
        return ErrorOutcome(errno);
    }
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) {
        return ErrorOutcome(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return {FileCause::NotRegularFile, {}, {}, false};
    }
    if (!LockForWriting(file.Get())) {
        return {FileCause::Busy, {}, {}, false};
    }
    FileOutcome kept;
    // Without a backup nothing is written, and the outcome that Keep left in kept is returned.
    const std::unique_ptr<InPlaceBackup> backup = InPlaceBackup::Keep(file.Get(), path, kept);
    if (!backup) {
        return kept;
    }
    if (const int error = WriteOver(file.Get(), bytes); error != 0) {
        return Restored(error, backup->PutBack(file.Get()), *backup);
    }
    if (const int error = file.Close(); error != 0) {
        // A failed close may have lost written data, so the file is reopened to put the old
        // content back; a failed reopen counts as a failed restore.
        Descriptor again(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        const int restoreError = again.IsOpen() ? backup->PutBack(again.Get()) : errno;
        return Restored(error, restoreError == 0 ? again.Close() : restoreError, *backup);
    }
    return {};
}
