#include "files/in_place_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "files/posix_file.h"

namespace {

constexpr std::string_view BACKUP_SUFFIX = ".backup";

std::string BackupName(const std::string& path) {
    // The original name, cut to leave room for the rest in any folder.
    const std::string original = LastPartOf(path).substr(0, 160);
    return original + "." + std::to_string(getpid()) + "." + std::to_string(std::time(nullptr)) +
           std::string(BACKUP_SUFFIX);
}

// The copy of the old content could not be kept in folder: problem makes the
// folder unusable, or, when it is None, writing the copy failed for cause
// (None: it could not be locked).
FileOutcome CannotKeep(const std::string& folder, StateFolderProblem problem,
                       const FileOutcome& cause) {
    FileOutcome outcome;
    outcome.cause = FileCause::BackupNotKept;
    outcome.systemText = cause.systemText;
    outcome.backupFolder = folder;
    outcome.backupFolderProblem = problem;
    outcome.backupCause = cause.cause;
    return outcome;
}

}  // namespace

std::unique_ptr<InPlaceBackup> InPlaceBackup::Keep(int file, const std::string& path,
                                                   FileOutcome& outcome) {
    PrivateFolderOpening opening = OpenStateFolder(StateHome());
    if (!opening.folder) {
        outcome = CannotKeep(opening.path, opening.problem, opening.cause);
        return nullptr;
    }
    const std::string name = BackupName(path);
    // Locked from before it has its name until the write ends, so that a start
    // of the editor meanwhile does not take it for a backup that a killed save left.
    FileOutcome kept;
    std::unique_ptr<FolderLock> lock = opening.folder->WriteLockedFile(
        name, [file](int to) { return CopyFileContent(file, to); }, kept);
    if (!lock) {
        outcome = CannotKeep(opening.path, StateFolderProblem::None, kept);
        return nullptr;
    }
    outcome = {};
    return std::make_unique<InPlaceBackup>(std::move(opening.folder), name, std::move(lock));
}

int InPlaceBackup::PutBack(int file) const {
    Descriptor saved(openat(folder_->Get(), name_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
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

int InPlaceBackup::Remove() {
    return lock_->RemoveFile();
}

std::string InPlaceBackup::KeepFile() {
    lock_->KeepFile();
    return folder_->Path() + "/" + name_;
}

std::vector<std::string> LeftInPlaceBackups() {
    std::vector<std::string> left;
    const PrivateFolderOpening opening = OpenStateFolder(StateHome());
    if (!opening.folder) {
        return left;
    }
    for (const auto& [name, modified] : opening.folder->OwnFiles()) {
        if (!name.ends_with(BACKUP_SUFFIX)) {
            continue;
        }
        if (std::unique_ptr<FolderLock> lock = opening.folder->TryLock(name)) {
            lock->KeepFile();
            left.push_back(opening.path + "/" + name);
        }
    }
    return left;
}
