// The map being edited as a document: its Editor with the history, its
// name, what the disk holds of it, whether it has unsaved changes, the
// conflicts of a merge, its recovery copy and the notes of the other running
// editors. Every meeting of the map with the disk is decided here and given
// back as a value; the windows ask the user what a decision needs, show
// warnings and paint, and touch no file themselves.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/editor_view.h"
#include "document/disk_history.h"
#include "document/disk_look.h"
#include "document/document_name.h"
#include "document/recovery_copies.h"
#include "formats/conflict_markers.h"
#include "formats/editor_files.h"

// What Save is to do about the document's file.
enum class SaveDecision {
    Write,
    // A file of that name is there that this run neither opened nor saved.
    AskReplace,
    // Another program changed the file since the map took it in: write over
    // it only on the user's word, which must not be the default.
    AskChanged,
    // The same, while the map has unsaved changes and the file holds a whole
    // map that has settled: its changes may be merged into the map instead.
    AskChangedOrMerge,
    // The file was removed: the map is written anew only on the user's word.
    AskRemoved,
    // Another program is writing the file now: look again a moment later.
    Wait,
};

// What the questions before Save were answered already.
struct SaveAnswers {
    bool replace = false;
    // A file that keeps changing is asked about as it stands.
    bool stopWaiting = false;
};

// What a change of the file on disk calls for.
enum class ReloadDecision {
    None,
    // It is changing: look again a moment later.
    Wait,
    // It changed and has settled, and nothing is unsaved: read it again?
    Ask,
    // It was removed while nothing was unsaved: the map now counts as unsaved.
    Removed,
};

// How a write went: the warning and outcome of a failure; written when the
// map is in the file, also when its folder could not be synced (notSynced),
// so that the change may not survive a power loss, or when the copy of the
// old content that a write in place kept could not be removed (backupLeft).
struct SaveResult {
    EditorFileResult file;
    bool written = false;
    bool notSynced = false;
    bool backupLeft = false;
};

// How a merge went: the read of the disk's file, which failed or was no
// whole map (loss) when nothing was merged, and the merge's conflicts, which
// keep the map's own cell.
struct MergeResult {
    EditorMapRead read;
    bool merged = false;
    std::vector<CellConflict> conflicts;
};

class Document {
  public:
    // settle: the least time between two looks that tell a settled file.
    explicit Document(std::chrono::milliseconds settle = SETTLE_TIME) : settle_(settle) {}

    Editor& Editing() { return editor_; }
    const Editor& Editing() const { return editor_; }
    const DocumentName& Name() const { return name_; }
    bool Unsaved() const { return HasUnsavedChanges(editor_); }
    // The conflicts the map holds now, until each is resolved or the map
    // replaced; undo and redo take them back and forth with their steps.
    std::span<const CellConflict> Conflicts() const;
    // Whether the disk holds the document's file as far as the map knows.
    bool OnDisk() const { return disk_.Known(editor_.history).identity.has_value(); }
    // The map came back from a recovery copy and has not been saved or replaced since.
    bool Restored() const { return restored_; }

    // An empty map named name, not on disk, nothing to undo.
    void New(DocumentName name);
    // The file's map, not yet taken: to warn first of cells it loses.
    EditorMapRead Read(const DocumentName& name) const;
    // A read map becomes the document named name; unsaved when it lost cells.
    void Take(DocumentName name, const EditorMapRead& read);
    // A page's map, read from file (shown as shown): the name stays, and
    // the map is unsaved until it is saved there.
    EditorMapRead ReadPage(const std::string& file, const std::string& shown) const;
    void TakePage(const EditorMapRead& read);
    // The file that git left with its conflict markers, read again with its
    // sides merged, for TakeMerge; or why its markers give no merge.
    MarkedMapRead ReadMarked(const DocumentName& name) const;
    // A merge's map with its conflicts becomes the document named name,
    // unsaved; file is the read of that file now, whose state Save goes by.
    void TakeMerge(DocumentName name, const MapMerge& merge, const EditorMapRead& file);
    // A left copy's map, unsaved, under the name it had.
    void TakeRecovered(const RecoveredMap& copy);
    // Whether file (the system's name) is the document's own file.
    bool IsOwnFile(const std::string& file) const;
    // Whether this run wrote the map into file (the system's name).
    bool Wrote(const std::string& file) const;

    SaveDecision DecideSave(SaveAnswers answers = {});
    // For a new name: Write, or AskReplace when a file is there.
    SaveDecision DecideSaveAs(const DocumentName& name) const;
    SaveResult Save();
    // On success name names the document.
    SaveResult SaveAs(DocumentName name);
    // The settled file's changes into the map, as one step that undo takes
    // back with the merge's disk state.
    MergeResult MergeDisk(EditorView& view);

    // "pelio.kvt" read and "game.html" written in folder, given as the
    // system names it and as it is shown (the current folder when empty).
    EditorFileResult ExportPage(const std::string& folder, const std::string& shownFolder) const;

    ReloadDecision DecideReload();
    // The user declined to read this state of the file again: not offered
    // again until it changes once more.
    void DeclineReload();
    // What the settled file holds, for a reload: Take it, after warning of
    // cells it loses.
    EditorMapRead SettledRead() const;

    // Recovery copies in the state home's recovery folder; nothing when they
    // cannot be kept, with why.
    PrivateFolderOpening StartRecovery(const std::string& stateHome);
    RecoveryCopies* Recovery() { return recovery_.get(); }
    // After an edit: true when a copy is to be written soon, the map
    // differing from its document; otherwise the copy goes now.
    bool KeepRecoveryCopy();
    // This run's copy of the map now; the failure's cause.
    FileOutcome WriteRecoveryCopy();
    // The editor ends: the copy, its note and its lock go.
    void EndRecovery() { recovery_.reset(); }
    // Whether another running editor has the document's file open.
    bool OpenElsewhere() const;

  private:
    DiskKnowledge& Known() { return disk_.Known(editor_.history); }
    // The file was read or written as known: merges forgotten, other editors told.
    void Remember(DiskKnowledge known);
    // A look at the file that has settled since the last, or nothing yet.
    const DiskLook* SettledLook(bool stopWaiting);
    SaveResult Written(EditorFileResult file, DocumentName name);

    Editor editor_;
    DocumentName name_;
    DiskHistory disk_;
    std::optional<DiskLook> lastLook_;
    // The file's state that the user declined to read again.
    std::optional<DiskIdentity> reloadDeclined_;
    bool restored_ = false;
    std::vector<std::string> written_;
    // The file's removal made the map unsaved.
    bool removedNoted_ = false;
    std::unique_ptr<RecoveryCopies> recovery_;
    std::chrono::milliseconds settle_;
};
