// The recovery copies in the private state folder: while the map has unsaved
// changes a copy of it and of its document's name is kept there, so that a
// crash loses nothing. Each running editor holds a lock beside its copy; a
// copy whose lock nobody holds was left by an editor that has ended, and is
// offered at the next start. Beside the lock each run notes the file its
// document is, so that a second editor opening the same file can say so.
//
// For a run named RUN: RUN.kvd holds the map as a map document; RUN.name
// whether the document was opened or saved in its run, the name shown, the
// folder (code page 932) of a name without one in copies that older versions
// left, the file on disk as the editor knew it, and the system's name of the
// file; RUN.lock the running editor's lock; RUN.open "DEVICE INODE" of its
// document's file.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/map_grid.h"
#include "document/document_name.h"
#include "files/file_identity.h"
// The state folder also keeps the backups that saves killed midway left,
// which the editor tells of beside the copies.
#include "files/left_backups.h"
#include "files/state_folders.h"

// The document that a left copy's map had in the editor that left it.
struct RecoveredName {
    DocumentName name;
    // For copies that older versions left, which hold no file name: the
    // folder (code page 932) of a name shown without one; the caller makes
    // the file's name from it and the shown name.
    std::string folder{};
    std::optional<DiskIdentity> onDisk{};
};

struct RecoveredMap {
    MapCodes map{};
    RecoveredName name;
};

// A copy whose editor has ended, and when its map was last written.
struct LeftCopy {
    std::string run;
    std::time_t left = 0;
};

class RecoveryCopies;

// The copies of the state home opened for this run: null, with the state
// folder's problem or an empty problem for a lock that could not be had, when
// copies cannot be kept.
struct RecoveryOpening {
    std::unique_ptr<RecoveryCopies> copies;
    PrivateFolderOpening folder;
};

class RecoveryCopies {
  public:
    // Takes this run's lock in the recovery folder of the state home.
    static RecoveryOpening Open(const std::string& stateHome);

    RecoveryCopies(std::unique_ptr<PrivateFolder> folder, std::string run,
                   std::unique_ptr<FolderLock> lock)
        : folder_(std::move(folder)), run_(std::move(run)), lock_(std::move(lock)) {}
    ~RecoveryCopies();
    RecoveryCopies(const RecoveryCopies&) = delete;
    RecoveryCopies& operator=(const RecoveryCopies&) = delete;

    const std::string& FolderPath() const { return folder_->Path(); }

    // The copies of other runs, newest first. Left copies are those whose lock
    // can be taken: Hold takes it, so that no other editor starting now offers
    // the same copy; null while its editor runs.
    std::vector<LeftCopy> OtherCopies() const;
    std::unique_ptr<FolderLock> Hold(const std::string& run) const;
    // A held left copy, or nothing when its files cannot be used.
    std::optional<RecoveredMap> ReadLeft(const std::string& run) const;
    // The left copy goes; its editor has ended, so does its note.
    void RemoveLeft(const std::string& run) const;
    // Its editor has ended, so nobody has its document open.
    void ForgetOpenNote(const std::string& run) const;

    // This run's copy of map under name; the folder's cause when it fails.
    FileOutcome Write(const MapCodes& map, const DocumentName& name,
                      const std::optional<DiskIdentity>& onDisk) const;
    // This run's copy goes.
    void Drop() const;

    // Notes the file of this run's document, or takes the note back when
    // there is none.
    void NoteOpen(const std::optional<DiskIdentity>& onDisk) const;
    // Whether another running editor noted that file.
    bool OpenElsewhere(const DiskIdentity& onDisk) const;

  private:
    std::unique_ptr<PrivateFolder> folder_;
    std::string run_;
    std::unique_ptr<FolderLock> lock_;
};

// The editors of this user that run now, judged by the locks they hold in
// the recovery folder of stateHome.
int RunningEditors(const std::string& stateHome);
