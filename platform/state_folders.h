// Files of the program's state under $XDG_STATE_HOME (~/.local/state when
// it is not set), and locks that tell whether the process that made a folder
// still runs. Paths are the system's own bytes.
#pragma once

#include <memory>
#include <string>
#include <vector>

// $XDG_STATE_HOME/kvdedit/name, or ~/.local/state/kvdedit/name; the folder
// itself for an empty name.
std::string StateFolder(const std::string& name);

// Makes the folder and any missing parents; false when it cannot.
bool MakeFolder(const std::string& path);
// The names of the files inside the folder; none when it cannot be read.
std::vector<std::string> FileNamesIn(const std::string& folder);
void RemoveFile(const std::string& path);

// A name no other run of the program on this machine has: the process id and
// the time it was asked for.
std::string UniqueRunName();

// A lock file that a running process holds; one left by a process that has
// ended can be taken over.
class FolderLock {
  public:
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The lock at path, taken without waiting; null while another running
    // process holds it or when it cannot be made.
    static std::unique_ptr<FolderLock> TryTake(const std::string& path);

  private:
    struct File;
    explicit FolderLock(std::unique_ptr<File> file);
    std::unique_ptr<File> file_;
};
