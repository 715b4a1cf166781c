// New, Open, Save, Save As and Export, with their questions and warnings.
#include "win/file_commands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/edit_commands.h"
#include "core/selection.h"
#include "core/view_scrolling.h"
#include "formats/editor_files.h"
#include "formats/line_table.h"
#include "formats/map_document.h"
#include "formats/page_import.h"
#include "picture/map_view_painting.h"
#include "platform/drawing.h"
#include "platform/file_dialog.h"
#include "platform/file_presence.h"
#include "res/texts.h"
#include "win/edit_state.h"
#include "win/file_dialogs.h"
#include "win/questions.h"
#include "win/window_view.h"

namespace {

std::string_view WarningText(FileWarning warning) {
    switch (warning) {
        case FileWarning::FileMissing:
            return FILE_MISSING_WARNING;
        case FileWarning::WrongFormat:
            return WRONG_FORMAT_WARNING;
        case FileWarning::WriteFailed:
        case FileWarning::None:
            break;
    }
    return WRITE_FAILED_WARNING;
}

// True when the operation was done; otherwise its one warning has been shown.
bool Done(const EditorFileResult& result) {
    if (!result.Done()) {
        ShowWarning(WarningText(result.warning), result.details);
    }
    return result.Done();
}

// The map just made or read, shown from the bottom-left corner with nothing
// marked, with its caption and a history to begin; the edit state keeps or
// drops the recovery copy.
void ShowReplacedMap(EditorSession& session, WindowView& view) {
    session.conflicts.clear();
    ClearSelection(session.editor, view);
    view.ViewCellsChanged(session.editor);
    view.MapChanged(session.editor);
    ShowEditState(session);
}

FilePath Cp932(std::string_view path) {
    return {path, PathKind::Cp932Text};
}

// The last part of a path, as the questions name a file.
std::string NameIn(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Asks before path, when a file of that name is there, is replaced; true
// when it may be written.
bool MayReplace(std::string_view path) {
    return !FileExists(Cp932(path)) ||
           AskQuestion(NameIn(path) + std::string(REPLACE_QUESTION_AFTER_NAME));
}

// What the document on disk is now: stamp taken before its bytes were read,
// or after they were written, and the hash of those bytes.
void RememberDocument(EditorSession& session, std::optional<DiskIdentity> stamp, std::uint64_t hash,
                      const MapCodes& map) {
    session.documentOnDisk = stamp;
    session.documentMap.reset();
    if (stamp) {
        session.documentOnDisk->hash = hash;
        session.documentMap = map;
    }
}

// The frames of a merge's conflicts go once the map is saved.
void ClearConflicts(EditorSession& session) {
    if (session.conflicts.empty()) {
        return;
    }
    session.conflicts.clear();
    WindowCanvas canvas(session.windows.main);
    PaintShownView(canvas, session.sheet.Source(), session.editor);
}

// "NAME の変更を取り込みました。競合 N か所: 列 12 行 3, …"
std::string MergedWarning(std::string_view name, const std::vector<CellConflict>& conflicts) {
    constexpr std::size_t LISTED = 20;
    std::string text = std::string(name) + std::string(MERGED_WARNING_AFTER_NAME) +
                       std::to_string(conflicts.size()) + std::string(MERGED_WARNING_AFTER_COUNT);
    for (std::size_t i = 0; i < conflicts.size() && i < LISTED; ++i) {
        text += (i == 0 ? "" : ", ") + std::string(COLUMN_WORD) +
                std::to_string(conflicts[i].column) + std::string(ROW_WORD) +
                std::to_string(conflicts[i].row);
    }
    if (conflicts.size() > LISTED) {
        // "…"
        text += ", \x81\x63";
    }
    return text;
}

// The changes on disk taken into the map, which stays unsaved; cells that
// both changed differently keep the map's code and are framed.
void MergeDiskChanges(EditorSession& session, const std::string& file) {
    const std::optional<DiskIdentity> stamp = StampOf(Cp932(file));
    const EditorMapRead read = LoadMapDocument(file);
    if (!Done(read)) {
        return;
    }
    WindowView view(session);
    const std::vector<CellConflict> conflicts =
        TakeDocumentChanges(session.editor, view, *session.documentMap, read.map);
    RememberDocument(session, stamp, read.contentHash, read.map);
    session.conflicts.clear();
    for (const CellConflict& conflict : conflicts) {
        session.conflicts.push_back({conflict.column, conflict.row});
    }
    view.ViewCellsChanged(session.editor);
    if (!conflicts.empty()) {
        ShowWarning(MergedWarning(NameIn(session.documentPath), conflicts));
    }
}

// Before the document is written over: one that another program changed,
// replaced or removed since the editor read or wrote it is written only on
// Yes; while the map has unsaved changes, the disk's changes may be merged
// into it instead. True when it may be written.
bool MayOverwrite(EditorSession& session, const std::string& file) {
    if (!session.documentOnDisk) {
        return true;
    }
    const DiskState state = CheckOnDisk(Cp932(file), *session.documentOnDisk, MAX_TEXT_FILE_BYTES);
    if (state == DiskState::Same) {
        return true;
    }
    const std::string question =
        NameIn(session.documentPath) + std::string(CHANGED_ON_DISK_QUESTION_AFTER_NAME);
    if (state == DiskState::Removed || !session.documentMap || !HasUnsavedChanges(session.editor)) {
        return AskQuestion(question);
    }
    switch (AskQuestionWithAction(question, MERGE_BUTTON)) {
        case MessageBoxAnswer::Yes:
            return true;
        case MessageBoxAnswer::Action:
            MergeDiskChanges(session, file);
            return false;
        default:
            return false;
    }
}

// Writes the map to file; on success path, in folder, names the document.
bool SaveTo(EditorSession& session, const std::string& file, std::string_view path,
            std::string_view folder) {
    const MapCodes& map = session.editor.map;
    if (!Done(SaveMapDocument(file, map))) {
        return false;
    }
    NameDocument(session, path, true, folder);
    RememberDocument(session, StampOf(Cp932(file)), ContentHash(MapDocumentText(map)), map);
    ClearConflicts(session);
    MarkMapSaved(session.editor);
    ShowEditState(session);
    return true;
}

}  // namespace

bool MayLoseMap(EditorSession& session, std::string_view ownQuestion) {
    if (!HasUnsavedChanges(session.editor)) {
        return ownQuestion.empty() || AskQuestion(ownQuestion);
    }
    switch (AskQuestionWithCancel(SAVE_CHANGES_QUESTION)) {
        case MessageBoxAnswer::Yes:
            return SaveDocument(session);
        case MessageBoxAnswer::No:
            return true;
        default:
            return false;
    }
}

void NewDocument(EditorSession& session) {
    if (!MayLoseMap(session, NEW_QUESTION)) {
        return;
    }
    WindowView view(session);
    ClearMap(session.editor, view);
    NameDocument(session, DEFAULT_DOCUMENT, false);
    RememberDocument(session, std::nullopt, 0, {});
    ShowReplacedMap(session, view);
}

void OpenFile(EditorSession& session) {
    const std::optional<std::string> path = ChooseOpenPath(session.windows.main);
    if (path) {
        OpenPath(session, *path);
    }
}

void OpenNamedFile(EditorSession& session, std::string_view nativePath) {
    const std::optional<std::string> path = NamedOpenPath(nativePath);
    if (path) {
        OpenPath(session, *path);
    }
}

// The map is replaced only once the file has been read whole, so that a file
// that cannot be used, or a No, leaves everything as it was.
void OpenPath(EditorSession& session, std::string_view path) {
    EditorMapRead read;
    const bool page = IsPageName(path);
    if (page) {
        // A page names no document: Save goes on writing the one in the caption.
        if (!MayLoseMap(session, IMPORT_QUESTION)) {
            return;
        }
        read = ImportPage(path);
        if (!Done(read)) {
            return;
        }
    } else {
        if (!MayLoseMap(session, {})) {
            return;
        }
        const std::optional<DiskIdentity> stamp = StampOf(Cp932(path));
        read = LoadMapDocument(path);
        if (!Done(read)) {
            return;
        }
        NameDocument(session, path, true);
        RememberDocument(session, stamp, read.contentHash, read.map);
    }
    ReplaceMap(session.editor, read.map);
    if (page) {
        // The page's map is not the document's until it is saved there.
        MarkMapUnsaved(session.editor);
    }
    WindowView view(session);
    ResetViewOrigin(session.editor, view);
    ShowReplacedMap(session, view);
}

void NameDocument(EditorSession& session, std::string_view path, bool chosen,
                  std::string_view folder) {
    // folder may be the session's own.
    std::string named;
    if (path.find('/') == std::string_view::npos) {
        named = folder.empty() ? CurrentFolder().value_or("") : std::string(folder);
    }
    session.documentPath = path;
    session.documentChosen = chosen;
    session.documentFolder = std::move(named);
}

std::string DocumentFile(const EditorSession& session) {
    if (session.documentFolder.empty()) {
        return session.documentPath;
    }
    return session.documentFolder + "/" + session.documentPath;
}

void ShowRecoveredMap(EditorSession& session, const MapCodes& map, std::string_view documentPath,
                      bool documentChosen, std::string_view documentFolder) {
    ReplaceMap(session.editor, map);
    MarkMapUnsaved(session.editor);
    NameDocument(session, documentPath, documentChosen, documentFolder);
    WindowView view(session);
    ResetViewOrigin(session.editor, view);
    ShowReplacedMap(session, view);
}

bool SaveDocument(EditorSession& session) {
    const std::string file = DocumentFile(session);
    return (session.documentChosen || MayReplace(file)) && MayOverwrite(session, file) &&
           SaveTo(session, file, session.documentPath, session.documentFolder);
}

void SaveDocumentAs(EditorSession& session) {
    const std::optional<std::string> path =
        ChooseSavePath(session.windows.main, session.documentPath);
    if (path && MayReplace(*path)) {
        SaveTo(session, *path, *path, {});
    }
}

void ExportGamePage(EditorSession& session) {
    if (AskQuestion(EXPORT_QUESTION)) {
        // Named in full, so that a warning tells which folder it looked in.
        Done(ExportPage(session.editor.map, CurrentFolder().value_or("")));
    }
}
