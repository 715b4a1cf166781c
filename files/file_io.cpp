#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <optional>

#include "files/file_replace.h"
#include "files/posix_file.h"
#include "files/write_in_place.h"
#include "files/write_target.h"

std::optional<std::string> UsableFileName(FilePath path) {
    if (path.text.empty() || path.text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(path.text);
}

namespace {

FileOutcome Failure(FileCause cause) {
    FileOutcome outcome;
    outcome.cause = cause;
    return outcome;
}

FileContent FailedRead(FileOutcome outcome) {
    FileContent content;
    content.outcome = std::move(outcome);
    return content;
}

FileContent ReadNamedFile(const std::string& name, std::size_t limit) {
    // Looked at before it is opened: opening a FIFO or a device may wait on
    // another process or change the device.
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) {
        return FailedRead(ErrorOutcome(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return FailedRead(Failure(FileCause::IsFolder));
    }
    if (!S_ISREG(status.st_mode)) {
        return FailedRead(Failure(FileCause::NotRegularFile));
    }
    Descriptor file(open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) {
        return FailedRead(ErrorOutcome(errno));
    }
    if (fstat(file.Get(), &status) != 0) {
        return FailedRead(ErrorOutcome(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return FailedRead(Failure(FileCause::NotRegularFile));
    }
    FileContent content = ReadOpenFile(file.Get(), static_cast<std::size_t>(status.st_size), limit);
    if (content.outcome.Succeeded()) {
        content.stamp = StampOfStatus(status);
    }
    return content;
}

// A file the process already has open: written from where it stands, as a
// shell's redirection asked, and synced when it is a file on disk.
FileOutcome WriteIntoOpenFile(int fd, std::string_view bytes) {
    if (const int error = WriteAll(fd, bytes); error != 0) {
        return ErrorOutcome(error);
    }
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && fsync(fd) != 0 && errno != EINVAL) {
        return ErrorOutcome(errno);
    }
    return {};
}

// A FIFO, device or terminal: written into, never replaced. Opened without
// waiting, so a FIFO that nobody reads is refused instead of hanging.
FileOutcome WriteIntoSpecialFile(const WriteTarget& target, std::string_view bytes) {
    FileOutcome failure;
    Descriptor file = OpenCheckedFile(target.folder.Get(), target.name, target.status,
                                      O_WRONLY | O_NONBLOCK | O_NOCTTY, failure);
    if (!file.IsOpen()) {
        return failure;
    }
    const int flags = fcntl(file.Get(), F_GETFL);
    if (flags < 0 || fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return ErrorOutcome(errno);
    }
    if (const int error = WriteAll(file.Get(), bytes); error != 0) {
        return ErrorOutcome(error);
    }
    return ErrorOutcome(file.Close());
}

// A sticky folder that others may write, such as /tmp: anyone may make a
// name there that another user's program then writes to.
bool IsSharedStickyFolder(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The system's protected-FIFO and protected-regular-file rules (which many
// systems leave off, and which an open without O_CREAT never meets): in a
// shared sticky folder, only a file of this user or of the folder's owner is
// written into.
bool IsForeignFileInSharedFolder(int folder, const struct stat& file) {
    struct stat status {};
    return fstat(folder, &status) != 0 ||
           (IsSharedStickyFolder(status) && file.st_uid != geteuid() &&
            file.st_uid != status.st_uid);
}

// Root may write any file, so a file without any write permission bit is
// refused here as it is for everyone else.
bool IsReadOnlyFile(const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

mode_t NewFileMode() {
    // The umask can only be read by setting it; put back at once.
    const mode_t mask = umask(022);
    umask(mask);
    return 0666 & ~mask;
}

FileOutcome WriteNamedFile(const std::string& name, std::string_view bytes) {
    const WriteTarget target = ResolveWriteTarget(name);
    if (!target.outcome.Succeeded()) {
        return target.outcome;
    }
    if (target.openFile >= 0) {
        return WriteIntoOpenFile(target.openFile, bytes);
    }
    const int folder = target.folder.Get();
    const ContentWriter content = [bytes](int fd) { return WriteAll(fd, bytes); };
    if (!target.exists) {
        return ReplaceFile(folder, target.name, content, nullptr, NewFileMode(), Placing::OnlyNew)
            .outcome;
    }
    const struct stat& status = target.status;
    if (S_ISDIR(status.st_mode)) {
        return Failure(FileCause::IsFolder);
    }
    if (IsForeignFileInSharedFolder(folder, status)) {
        return Failure(FileCause::ForeignFileInSharedFolder);
    }
    if (!S_ISREG(status.st_mode)) {
        return WriteIntoSpecialFile(target, bytes);
    }
    if (IsReadOnlyFile(status)) {
        return Failure(FileCause::PermissionDenied);
    }
    // Every name of a file with hard links must see the new content.
    if (status.st_nlink > 1) {
        return WriteInPlace(folder, target.name, status, bytes);
    }
    const ReplaceResult replaced =
        ReplaceFile(folder, target.name, content, &status, 0, Placing::MayReplace);
    return replaced.needsInPlace ? WriteInPlace(folder, target.name, status, bytes)
                                 : replaced.outcome;
}

// ": the state folder … cannot be used: why", or " in FOLDER: why".
std::string DescribeBackupProblem(const FileOutcome& outcome) {
    if (outcome.backupFolderProblem != StateFolderProblem::None) {
        return ": " + DescribeStateFolderProblem(outcome.backupFolder, outcome.backupFolderProblem,
                                                 outcome.systemText);
    }
    std::string why = "it cannot be locked";
    if (outcome.backupCause != FileCause::None) {
        FileOutcome written;
        written.cause = outcome.backupCause;
        written.systemText = outcome.systemText;
        why = DescribeFileOutcome(written);
    }
    return " in " + outcome.backupFolder + ": " + why;
}

}  // namespace

std::string DescribeFileOutcome(const FileOutcome& outcome) {
    std::string text;
    switch (outcome.cause) {
        case FileCause::None:
            return "no error";
        case FileCause::NoSuchFile:
            text = "No such file or directory";
            break;
        case FileCause::IsFolder:
            text = "Is a folder";
            break;
        case FileCause::NotRegularFile:
            text = "Not a regular file";
            break;
        case FileCause::PermissionDenied:
            text = "Permission denied";
            break;
        case FileCause::ForeignLink:
            text =
                "Permission denied: a link owned by another user in a shared sticky folder is "
                "not followed";
            break;
        case FileCause::ForeignFileInSharedFolder:
            text =
                "Permission denied: it belongs to another user in a shared sticky folder, and "
                "is not written into";
            break;
        case FileCause::TooManyLinks:
            text = "Too many levels of symbolic links";
            break;
        case FileCause::ReadOnlyFileSystem:
            text = "Read-only file system";
            break;
        case FileCause::NoSpace:
            text = "No space left on device";
            break;
        case FileCause::QuotaExceeded:
            text = "Disk quota exceeded";
            break;
        case FileCause::FileTooLarge:
            text = "File too large";
            break;
        case FileCause::NoReader:
            text = "No process is reading it";
            break;
        case FileCause::Busy:
            text = "Another program is writing it";
            break;
        case FileCause::ReplacedDuringSave:
            text = "Another file or a link took its place during the save; nothing was written";
            break;
        case FileCause::NotEnoughMemory:
            text = "Not enough memory";
            break;
        case FileCause::UnusableName:
            text = "The name cannot be used as a file name here";
            break;
        case FileCause::BackupNotKept:
            text = "cannot keep a copy of the old content" + DescribeBackupProblem(outcome);
            break;
        case FileCause::Other:
            text = outcome.systemText;
            break;
    }
    if (outcome.replacedUnsynced) {
        text =
            "written, but its folder could not be synced, so the change may not survive a "
            "power cut: " +
            text;
    }
    if (!outcome.backupLeft.empty()) {
        text = "written, but the copy of its old content in " + outcome.backupLeft +
               " could not be removed: " + text;
    }
    if (!outcome.keptIn.empty()) {
        text += "; the old content could not be put back and is kept in " + outcome.keptIn;
    }
    return text;
}

FileContent ReadFileBytes(FilePath path, std::size_t limit) {
    try {
        if (path.kind == PathKind::StandardStream) {
            return ReadOpenFile(STDIN_FILENO, 0, limit);
        }
        const std::optional<std::string> name = UsableFileName(path);
        if (!name) {
            return FailedRead(Failure(FileCause::UnusableName));
        }
        return ReadNamedFile(*name, limit);
    } catch (const std::bad_alloc&) {
        return FailedRead(Failure(FileCause::NotEnoughMemory));
    }
}

FileOutcome WriteFileWhole(FilePath path, std::string_view bytes) {
    IgnoreFileSizeSignal();
    try {
        if (path.kind == PathKind::StandardStream) {
            return WriteIntoOpenFile(STDOUT_FILENO, bytes);
        }
        const std::optional<std::string> name = UsableFileName(path);
        if (!name) {
            return Failure(FileCause::UnusableName);
        }
        return WriteNamedFile(*name, bytes);
    } catch (const std::bad_alloc&) {
        return Failure(FileCause::NotEnoughMemory);
    }
}
