// The program's private state folder, $XDG_STATE_HOME/kvdedit (or
// ~/.local/state/kvdedit), which holds the recovery copies and the backups of
// files written in place. They hold the user's maps, so nobody else may see
// into it or change it: its folders are made 0700 and its files 0600 whatever
// the umask; a folder of it that another user owns or may write, or that is a
// link, is refused; and everything inside is reached through the checked
// folder's descriptor without following a link. Paths are the system's bytes.
#pragma once

#include <cstddef>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_io.h"
#include "files/file_replace.h"
#include "files/posix_file.h"
#include "files/state_folder_problem.h"

// $XDG_STATE_HOME when it names an absolute folder, else $HOME/.local/state
// when HOME does; empty when neither does, and then there is no state folder.
std::string StateHome();

class FolderLock;

// A checked private folder, held open.
class PrivateFolder {
  public:
    PrivateFolder(Descriptor folder, std::string path)
        : folder_(std::move(folder)), path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    struct OwnFile {
        std::string name;
        std::time_t modified;
    };
    // The regular files in it that this user owns, sorted by name; links and
    // other users' files are never listed.
    std::vector<OwnFile> OwnFiles() const;
    // A regular file of this user, up to limit bytes; anything else is refused.
    FileContent ReadOwnFile(const std::string& name, std::size_t limit) const;
    // Makes bytes, or what content writes, the whole content of name, a file
    // only this user may read.
    FileOutcome WriteOwnFile(const std::string& name, std::string_view bytes) const;
    FileOutcome WriteOwnFile(const std::string& name, const ContentWriter& content) const;
    // Removes name when it is a file of this user.
    void RemoveOwnFile(const std::string& name) const;
    // Makes what content writes the whole content of a new file name, which
    // has the name only once it is locked, synced, and its folder synced;
    // null, with the cause in outcome, when it cannot be made so (a name
    // already there included), and then nothing of it stays.
    std::unique_ptr<FolderLock> WriteLockedFile(const std::string& name,
                                                const ContentWriter& content,
                                                FileOutcome& outcome) const;

    // The lock of name, taken without waiting: null while another open file
    // holds it (a running process, or this one), or when it cannot be made.
    // The kernel drops it with the process, so a lock whose process has ended
    // can always be taken. A missing name is made already locked, so no other
    // run ever finds it unlocked and takes it for a run that has ended.
    std::unique_ptr<FolderLock> TryLock(const std::string& name) const;

    int Get() const { return folder_.Get(); }

  private:
    Descriptor folder_;
    std::string path_;
};

// A lock held on a file of a private folder; the file goes with the lock.
class FolderLock {
  public:
    FolderLock(Descriptor folder, std::string name, Descriptor file)
        : folder_(std::move(folder)), name_(std::move(name)), file_(std::move(file)) {}
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The file stays when the lock goes.
    void KeepFile() { name_.clear(); }
    // Removes the file now, the lock still held; 0 or the error number.
    int RemoveFile();

  private:
    Descriptor folder_;
    std::string name_;
    Descriptor file_;
};

struct PrivateFolderOpening {
    // Null when the folder cannot be used.
    std::unique_ptr<PrivateFolder> folder;
    // The folder meant, for messages; empty when there is no state home.
    std::string path;
    StateFolderProblem problem = StateFolderProblem::None;
    // For CannotMake and CannotOpen: the cause, with the system's own words
    // in its systemText.
    FileOutcome cause;
};

// home/kvdedit, or home/kvdedit/sub: what is missing is made 0700, only in a
// folder of this user, and made durable (its parent synced) before anything
// in it counts as kept; then each folder from kvdedit down, and each the
// program made on the way, must be a folder of this user that nobody else
// may write, and no link.
PrivateFolderOpening OpenStateFolder(const std::string& home, std::string_view sub = {});

// A name no other run of the program on this machine has: the process id and
// the time it was asked for.
std::string UniqueRunName();
