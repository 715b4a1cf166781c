// The recovery copy: while the map has unsaved changes, a copy of it and of
// its document's name is kept in the state folder, so that a crash loses
// nothing. Each running editor holds a lock beside its copy; a copy whose
// lock nobody holds was left by an editor that has ended, and is offered at
// start-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "files/state_folders.h"
#include "gui/delayed_call.h"

#include <optional>

#include "core/map_grid.h"
#include "files/file_identity.h"

struct EditorSession;

struct RecoveryCopy {
    // Null while copies are not kept (tests, and a state folder that cannot
    // be used or locked).
    std::unique_ptr<PrivateFolder> folder;
    std::string runName;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<DelayedCall> write;
    bool warned = false;
};

// Beside each run's copy in the recovery folder: its lock, held while it
// runs, and the note of the file its document is (gui/open_documents.h).
inline constexpr std::string_view LOCK_SUFFIX = ".lock";
inline constexpr std::string_view OPEN_SUFFIX = ".open";

// The milliseconds between a change and the copy that holds it.
inline constexpr int RECOVERY_DELAY_MS = 1000;

// The document a recovered map had in the editor that left it.
struct RecoveredName {
    std::string path;
    bool chosen = false;
    std::string folder;
    std::optional<DiskIdentity> onDisk;
};

struct RecoveredMap {
    MapCodes map{};
    RecoveredName name;
};

// Takes this run's lock in the recovery folder of the state home
// (files/state_folders.h), then offers each copy there whose editor has
// ended until one is taken: Yes gives it back (its files go), No removes it.
// A folder or lock that cannot be had is warned of, once, as a copy that
// cannot be written.
std::optional<RecoveredMap> StartRecovery(EditorSession& session, const std::string& stateHome);

// Tells of the backups of files written in place that saves killed midway
// left, and where they are.
void TellLeftBackups(EditorSession& session);

// After an edit: a copy is written soon while the map differs from its
// document, and removed once it no longer does.
void KeepRecoveryCopy(EditorSession& session);

// The editor ends normally: the copy and the lock go.
void EndRecovery(EditorSession& session);

// Writes the copy now, as the delayed call does.
void WriteRecoveryCopy(EditorSession& session);
