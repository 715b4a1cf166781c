#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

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
    if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
        fchown(file, existing.st_uid, existing.st_gid) != 0) {
        return errno;
    }
    return fchmod(file, existing.st_mode & 07777) == 0 ? 0 : errno;
}

int SyncFolder(const std::string& folder) {
    Descriptor readable(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable.IsOpen()) {
        // A folder that may be searched but not read cannot be synced by us.
        return 0;
    }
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
        if ((errno != EWOULDBLOCK && errno != EINTR) || steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

std::string BackupName(const std::string& path) {
    // The original name, cut to leave room for the rest in any folder.
    const std::string original = LastPartOf(path).substr(0, 160);
    return InPlaceBackupFolder() + "/" + original + "." + std::to_string(getpid()) + "." +
           std::to_string(std::time(nullptr)) + ".backup";
}

int MakeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
        if (slash == std::string::npos) {
            return 0;
        }
    }
}

// The old content of the file, kept in a backup file written as safely as any.
FileOutcome KeepBackup(int file, const std::string& backup) {
    const int folderError = MakeFolders(FolderOf(backup));
    FileOutcome kept =
        folderError == 0
            ? ReplaceFile(
                  backup, [file](int to) { return CopyFileContent(file, to); }, nullptr, 0600)
                  .outcome
            : ErrorOutcome(folderError);
    if (!kept.Succeeded()) {
        const std::string cause = DescribeFileOutcome(kept);
        kept.cause = FileCause::Other;
        kept.systemText =
            "cannot keep a copy of the old content in " + FolderOf(backup) + ": " + cause;
    }
    return kept;
}

int PutBack(int file, const std::string& backup) {
    Descriptor saved(open(backup.c_str(), O_RDONLY | O_CLOEXEC));
    if (!saved.IsOpen()) {
        return errno;
    }
    struct stat status {};
    if (fstat(saved.Get(), &status) != 0) {
        return errno;
    }
    if (const int error = CopyFileContent(saved.Get(), file); error != 0) {
        return error;
    }
    if (ftruncate(file, status.st_size) != 0 || fsync(file) != 0) {
        return errno;
    }
    return 0;
}

// The outcome of a failed in-place write after the old content was put back,
// or kept in the backup when it could not be.
FileOutcome Restored(int error, int restoreError, const std::string& backup) {
    FileOutcome outcome = ErrorOutcome(error);
    if (restoreError == 0) {
        unlink(backup.c_str());
    } else {
        outcome.keptIn = backup;
    }
    return outcome;
}

int WriteOver(int file, std::string_view bytes) {
    if (const int error = WriteAll(file, bytes, 0); error != 0) {
        return error;
    }
    if (ftruncate(file, static_cast<off_t>(bytes.size())) != 0 || fsync(file) != 0) {
        return errno;
    }
    return 0;
}

}  // namespace

ReplaceResult ReplaceFile(const std::string& path, const ContentWriter& content,
                          const struct stat* existing, mode_t newMode) {
    const std::string folderName = FolderOf(path);
    Descriptor folder(open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        return Failed(errno);
    }
    std::string temporaryName;
    int error = 0;
    Descriptor file =
        MakeNewFile(folder.Get(), existing != nullptr ? 0600 : newMode, temporaryName, error);
    if (!file.IsOpen()) {
        return {ErrorOutcome(error), existing != nullptr && (error == EACCES || error == EPERM)};
    }
    const auto discard = [&](int failure, bool inPlace) -> ReplaceResult {
        file.Close();
        if (!temporaryName.empty()) {
            unlinkat(folder.Get(), temporaryName.c_str(), 0);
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
    if (fsync(file.Get()) != 0) {
        return discard(errno, false);
    }
    if (temporaryName.empty()) {
        if (const int failure = NameNewFile(file.Get(), folder.Get(), temporaryName);
            failure != 0) {
            return discard(failure, false);
        }
    }
    if (const int failure = file.Close(); failure != 0) {
        return discard(failure, false);
    }
    if (renameat(folder.Get(), temporaryName.c_str(), folder.Get(), LastPartOf(path).c_str()) !=
        0) {
        return discard(errno, false);
    }
    ReplaceResult done;
    if (const int failure = SyncFolder(folderName); failure != 0) {
        done.outcome = ErrorOutcome(failure);
        done.outcome.replacedUnsynced = true;
    }
    return done;
}

FileOutcome WriteInPlace(const std::string& path, std::string_view bytes) {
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
    const std::string backup = BackupName(path);
    if (FileOutcome kept = KeepBackup(file.Get(), backup); !kept.Succeeded()) {
        return kept;
    }
    if (const int error = WriteOver(file.Get(), bytes); error != 0) {
        return Restored(error, PutBack(file.Get(), backup), backup);
    }
    if (const int error = file.Close(); error != 0) {
        Descriptor again(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        const int restoreError = again.IsOpen() ? PutBack(again.Get(), backup) : errno;
        return Restored(error, restoreError == 0 ? again.Close() : restoreError, backup);
    }
    unlink(backup.c_str());
    return {};
}
