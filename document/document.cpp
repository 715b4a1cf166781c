// The document's decisions at each meeting of the map with the disk.
#include "document/document.h"

#include <algorithm>
#include <utility>

#include "core/edit_commands.h"
#include "files/file_presence.h"
#include "formats/line_table.h"
#include "formats/map_document.h"
#include "formats/page_export.h"

namespace {

// The system's path is used for the file, and the shown name for warnings.
MapFile FileOf(const DocumentName& name) {
    return {FilePath{name.file}, name.shown};
}

}  // namespace

std::span<const CellConflict> Document::Conflicts() const {
    return editor_.conflicts.All();
}

// The look, the declined state and the removal note belong to the old disk state, so the settle
// wait and the reload question start anew.
void Document::Remember(DiskKnowledge known) {
    if (recovery_) {
        recovery_->NoteOpen(known.identity);
    }
    disk_.Reset(std::move(known));
    lastLook_.reset();
    reloadDeclined_.reset();
    removedNoted_ = false;
}

void Document::New(DocumentName name) {
    // Remember({}) leaves no identity, so OnDisk is false and DecideSave writes without checking
    // for another program's change.
    ReplaceMap(editor_, MapCodes{});
    name_ = std::move(name);
    restored_ = false;
    Remember({});
}

EditorMapRead Document::Read(const DocumentName& name) const {
    return LoadMapDocument(FileOf(name));
}

void Document::Take(DocumentName name, const EditorMapRead& read) {
    ReplaceMap(editor_, read.map);
    // A map that lost cells must not pass for its file: Save would write the loss.
    if (read.loss) {
        MarkMapUnsaved(editor_);
    }
    name_ = std::move(name);
    // A chosen name keeps DecideSave from asking to replace the file that was just read.
    name_.chosen = true;
    restored_ = false;
    Remember({IdentityOfRead(read), read.map});
}

EditorMapRead Document::ReadPage(const std::string& file, const std::string& shown) const {
    return ImportPage({FilePath{file}, shown});
}

void Document::TakePage(const EditorMapRead& read) {
    // The disk state held before the page replaces the map stays the base, so Save goes on
    // checking the same file.
    DiskKnowledge known = Known();
    ReplaceMap(editor_, read.map);
    MarkMapUnsaved(editor_);
    restored_ = false;
    Remember(std::move(known));
}

MarkedMapRead Document::ReadMarked(const DocumentName& name) const {
    return LoadMarkedMap(FileOf(name));
}

void Document::TakeMerge(DocumentName name, const MapMerge& merge, const EditorMapRead& file) {
    ReplaceMapWithMerge(editor_, merge);
    // The file holds no merge yet, whatever it holds.
    MarkMapUnsaved(editor_);
    name_ = std::move(name);
    name_.chosen = true;
    restored_ = false;
    Remember({IdentityOfRead(file), std::nullopt});
}

void Document::TakeRecovered(const RecoveredMap& copy) {
    ReplaceMap(editor_, copy.map);
    MarkMapUnsaved(editor_);
    // The name is taken as the copy had it, chosen or not, so DecideSave may still ask to replace.
    name_ = copy.name.name;
    // Held to the same rule as the document it came from, without the base
    // a merge would need.
    Remember({copy.name.onDisk, std::nullopt});
    restored_ = true;
}

bool Document::Wrote(const std::string& file) const {
    return std::find(written_.begin(), written_.end(), file) != written_.end();
}

bool Document::IsOwnFile(const std::string& file) const {
    // Different names can still be one file: both stamps must exist and share device and inode.
    if (file == name_.file) {
        return true;
    }
    const std::optional<DiskIdentity> own = StampOf({name_.file});
    const std::optional<DiskIdentity> other = StampOf({file});
    return own && other && own->device == other->device && own->inode == other->inode;
}

const DiskLook* Document::SettledLook(bool stopWaiting) {
    // Each call looks again, keeping the earlier look's time while the file is unchanged;
    // stopWaiting hands back an unsettled look.
    lastLook_ = LookAtDisk(FileOf(name_), lastLook_);
    return stopWaiting || Settled(*lastLook_, settle_) ? &*lastLook_ : nullptr;
}

SaveDecision Document::DecideSave(SaveAnswers answers) {
    // AskReplace applies only to a name the user has not chosen, such as a new document's, and
    // only until it is answered.
    if (!name_.chosen && !answers.replace && FileExists({name_.file})) {
        return SaveDecision::AskReplace;
    }
    DiskKnowledge& known = Known();
    if (!known.identity) {
        return SaveDecision::Write;
    }
    switch (CheckOnDisk({name_.file}, *known.identity, MAX_TEXT_FILE_BYTES)) {
        case DiskState::Same:
            // The file is back as known, so a later change starts its settle wait from a fresh
            // look.
            lastLook_.reset();
            return SaveDecision::Write;
        case DiskState::Removed:
            return SaveDecision::AskRemoved;
        case DiskState::Changed:
            break;
    }
    const DiskLook* look = SettledLook(answers.stopWaiting);
    if (look == nullptr) {
        return SaveDecision::Wait;
    }
    // A merge is offered only with a whole settled file, a base map to merge from and changes of
    // its own; otherwise only overwriting is asked.
    return look->Whole() && known.map && Unsaved() ? SaveDecision::AskChangedOrMerge
                                                   : SaveDecision::AskChanged;
}

SaveDecision Document::DecideSaveAs(const DocumentName& name) const {
    return FileExists({name.file}) ? SaveDecision::AskReplace : SaveDecision::Write;
}

SaveResult Document::Written(EditorFileResult file, DocumentName name) {
    SaveResult result{std::move(file)};
    const FileOutcome& outcome = result.file.outcome.file;
    result.notSynced = outcome.replacedUnsynced;
    result.backupLeft = !outcome.backupLeft.empty();
    // A failed folder sync or a leftover backup still leaves the map in the file, so the document
    // takes the name and counts as saved.
    result.written = result.file.Done() || result.notSynced || result.backupLeft;
    if (!result.written) {
        return result;
    }
    name.chosen = true;
    name_ = std::move(name);
    restored_ = false;
    // written_ holds each file once.
    if (!Wrote(name_.file)) {
        written_.push_back(name_.file);
    }
    // The file written, as it stood when it was: by name it could already be
    // another program's.
    std::optional<DiskIdentity> identity;
    // The hash comes from the map's document text and not from a read-back; with no written stamp,
    // the identity stays empty.
    if (outcome.written) {
        identity = IdentityOf(*outcome.written, ContentHash(MapDocumentText(editor_.map)));
    }
    // The map just written becomes the base for later merges, and the history of merges is
    // forgotten.
    Remember({identity, editor_.map});
    MarkMapSaved(editor_);
    return result;
}

SaveResult Document::Save() {
    return Written(SaveMapDocument(FileOf(name_), editor_.map), name_);
}

SaveResult Document::SaveAs(DocumentName name) {
    // The name is adopted only when Written finds the map in the file.
    EditorFileResult file = SaveMapDocument(FileOf(name), editor_.map);
    return Written(std::move(file), std::move(name));
}

MergeResult Document::MergeDisk(EditorView& view) {
    // Without a look left from DecideSave, one is taken now, unsettled.
    if (!lastLook_) {
        lastLook_ = LookAtDisk(FileOf(name_), std::nullopt);
    }
    MergeResult result;
    result.read = lastLook_->read;
    const DiskKnowledge& known = Known();
    // Nothing is merged from a partial or failed read, or without a base map; the read is still
    // returned for its warning.
    if (!lastLook_->Whole() || !known.map) {
        return result;
    }
    DiskKnowledge after{lastLook_->Identity(), result.read.map};
    result.conflicts = TakeDocumentChanges(editor_, view, *known.map, result.read.map);
    if (recovery_) {
        recovery_->NoteOpen(after.identity);
    }
    // The merge is tied to the step the merge itself applied, so undoing that step brings back the
    // disk state from before it.
    disk_.TakeMerge(editor_.history.AppliedSerial(), std::move(after));
    lastLook_.reset();
    result.merged = true;
    return result;
}

EditorFileResult Document::ExportPage(const std::string& folder,
                                      const std::string& shownFolder) const {
    // Named in full, so that a warning tells which folder it looked in.
    const auto in = [](const std::string& where, const char* name) {
        // An empty folder leaves the bare name, which the system reads as the current folder.
        return where.empty() ? std::string(name) : where + "/" + name;
    };
    const std::string templateFile = in(folder, TEMPLATE_NAME);
    const std::string templateShown = in(shownFolder, TEMPLATE_NAME);
    const std::string pageFile = in(folder, PAGE_NAME);
    const std::string pageShown = in(shownFolder, PAGE_NAME);
    return ::ExportPage(editor_.map, {FilePath{templateFile}, templateShown},
                        {FilePath{pageFile}, pageShown});
}

ReloadDecision Document::DecideReload() {
    DiskKnowledge& known = Known();
    // A document not on disk has nothing to reload.
    if (!known.identity) {
        return ReloadDecision::None;
    }
    switch (CheckOnDisk({name_.file}, *known.identity, MAX_TEXT_FILE_BYTES)) {
        case DiskState::Same:
            lastLook_.reset();
            // Back as it was (a checkout that removed it and put it back).
            if (removedNoted_ && known.map && editor_.map == *known.map) {
                MarkMapSaved(editor_);
                removedNoted_ = false;
            }
            return ReloadDecision::None;
        case DiskState::Removed:
            // Once marked unsaved, the map makes a later check return here, so Removed is reported
            // once.
            if (Unsaved()) {
                return ReloadDecision::None;
            }
            // Nothing on disk holds the map any more.
            MarkMapUnsaved(editor_);
            removedNoted_ = true;
            return ReloadDecision::Removed;
        case DiskState::Changed:
            break;
    }
    // While the map has unsaved changes, nothing is offered; DecideSave takes up the change
    // instead.
    if (Unsaved()) {
        // Save's question waits for the change.
        return ReloadDecision::None;
    }
    const DiskLook* look = SettledLook(false);
    if (look == nullptr) {
        return ReloadDecision::Wait;
    }
    const std::optional<DiskIdentity> now = look->Identity();
    // A declined state is skipped only when stamp and hash both match; a look with no identity is
    // asked about each time.
    if (now && reloadDeclined_ && SameStamp(*now, *reloadDeclined_) &&
        now->hash == reloadDeclined_->hash) {
        return ReloadDecision::None;
    }
    return ReloadDecision::Ask;
}

void Document::DeclineReload() {
    // With no look taken, nothing is recorded and the next settled change is offered again.
    reloadDeclined_ = lastLook_ ? lastLook_->Identity() : std::nullopt;
}

EditorMapRead Document::SettledRead() const {
    // Without a look, the file is read now.
    return lastLook_ ? lastLook_->read : Read(name_);
}

PrivateFolderOpening Document::StartRecovery(const std::string& stateHome) {
    RecoveryOpening opening = RecoveryCopies::Open(stateHome);
    recovery_ = std::move(opening.copies);
    // The copies are told which file is open, so other editors can find it.
    if (recovery_) {
        recovery_->NoteOpen(Known().identity);
    }
    return std::move(opening.folder);
}

bool Document::KeepRecoveryCopy() {
    if (!recovery_) {
        return false;
    }
    // An unsaved map keeps its copy for a later write; a saved one has no use for it.
    if (Unsaved()) {
        return true;
    }
    recovery_->Drop();
    return false;
}

FileOutcome Document::WriteRecoveryCopy() {
    // An empty outcome means nothing needed writing.
    if (!recovery_ || !Unsaved()) {
        return {};
    }
    return recovery_->Write(editor_.map, name_, Known().identity);
}

bool Document::OpenElsewhere() const {
    const std::optional<DiskIdentity>& identity = disk_.Known(editor_.history).identity;
    // Without recovery copies, or with a document not on disk, there is nothing to compare with
    // other editors.
    return recovery_ && identity && recovery_->OpenElsewhere(*identity);
}
