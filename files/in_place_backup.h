// The old content of a file written in place, kept in the private state
// folder while the write runs, so that a failed write can put it back and a
// killed one leaves it whole. Its lock tells a running save's backup from one
// that a killed save left. Internal to files/.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "files/left_backups.h"
#include "files/state_folders.h"

class InPlaceBackup {
  public:
    // Copies the whole content of file, whose name is path, into a new backup
    // named after it, the process and the time (level.kvd.PID.TIME.backup).
    // Null, with the cause in outcome, when it cannot be kept.
    static std::unique_ptr<InPlaceBackup> Keep(int file, const std::string& path,
                                               FileOutcome& outcome);
    // The backup goes with it, unless KeepFile was called.
    ~InPlaceBackup() = default;

    // Removes the backup, its lock still held; 0 or the error number.
    int Remove();

    // Copies the kept content back over file and syncs it; 0 or the error number.
    int PutBack(int file) const;
    // The backup stays after this object, since the old content is only there;
    // gives its full path.
    std::string KeepFile();

    InPlaceBackup(std::unique_ptr<PrivateFolder> folder, std::string name,
                  std::unique_ptr<FolderLock> lock)
        : folder_(std::move(folder)), name_(std::move(name)), lock_(std::move(lock)) {}

  private:
    std::unique_ptr<PrivateFolder> folder_;
    std::string name_;
    std::unique_ptr<FolderLock> lock_;
};
