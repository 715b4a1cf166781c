// New, Open, Save, Save As and Export, with their questions and warnings.
#include "gui/file_commands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/edit_commands.h"
#include "core/selection_marks.h"
#include "core/view_scrolling.h"
#include "files/file_presence.h"
#include "formats/editor_files.h"
#include "formats/map_document.h"
#include "formats/page_import.h"
#include "gui/document.h"
#include "gui/edit_state.h"
#include "gui/file_dialog.h"
#include "gui/file_dialogs.h"
#include "gui/native_name.h"
#include "gui/open_documents.h"
#include "gui/questions.h"
#include "gui/recovery.h"
#include "gui/window_view.h"
#include "res/texts.h"

namespace {

// The map just made or read, shown from the bottom-left corner with nothing
// marked, with its caption and a history to begin; the recovery copy follows it.
void ShowReplacedMap(EditorSession& session, WindowView& view) {
    session.conflicts.clear();
    ClearSelection(session.editor, view);
    PaintMainViewCells(session);
    PaintWholeOverview(session);
    ShowEditState(session);
    KeepRecoveryCopy(session);
}

// Asks before path, when a file of that name is there, is replaced; true
// when it may be written.
bool MayReplace(EditorSession& session, std::string_view path) {
    return !FileExists({NativeNameOrEmpty(path)}) ||
           AskQuestion(session, NameInQuestion(path) + std::string(REPLACE_QUESTION_AFTER_NAME));
}

// The map just read, shown from the start with a history to begin; unsaved
// when it is not its document's (an import, a recovered map).
void ShowReadMap(EditorSession& session, const MapCodes& map, bool unsaved) {
    ReplaceMap(session.editor, map);
    if (unsaved) {
        MarkMapUnsaved(session.editor);
    }
    WindowView view(session);
    ResetViewOrigin(session.editor, view);
    ShowReplacedMap(session, view);
}

// One map, one editor: said, and the work goes on.
void WarnIfOpenElsewhere(EditorSession& session) {
    if (OpenInAnotherEditor(session)) {
        ShowWarning(session, NameInQuestion(session.documentPath) +
                                 std::string(OPEN_ELSEWHERE_WARNING_AFTER_NAME));
    }
}

// Reads the map document at file and shows it as the document named path
// (in folder, for a path without one), with a fresh history. A file that
// cannot be read changes nothing.
void LoadDocument(EditorSession& session, const std::string& file, std::string_view path,
                  std::string_view folder) {
    const std::optional<DiskIdentity> stamp = StampOf({NativeNameOrEmpty(file)});
    const EditorMapRead read = LoadMapDocument(file, NativeNameOrEmpty);
    if (!FileOperationDone(session, read)) {
        return;
    }
    NameDocument(session, path, true, folder);
    RememberDocument(session, stamp, read.contentHash, read.map);
    ShowReadMap(session, read.map, false);
    WarnIfOpenElsewhere(session);
}

// Writes the map to file; on success path, in folder, names the document.
bool SaveTo(EditorSession& session, const std::string& file, std::string_view path,
            std::string_view folder) {
    const MapCodes& map = session.editor.map;
    if (!FileOperationDone(session, SaveMapDocument(file, map, NativeNameOrEmpty))) {
        return false;
    }
    NameDocument(session, path, true, folder);
    RememberDocument(session, StampOf({NativeNameOrEmpty(file)}), ContentHash(MapDocumentText(map)),
                     map);
    ClearConflicts(session);
    MarkMapSaved(session.editor);
    ShowEditState(session);
    KeepRecoveryCopy(session);
    return true;
}

}  // namespace

bool MayLoseMap(EditorSession& session, std::string_view ownQuestion) {
    if (!HasUnsavedChanges(session.editor)) {
        return ownQuestion.empty() || AskQuestion(session, ownQuestion);
    }
    switch (AskQuestionWithCancel(session, SAVE_CHANGES_QUESTION)) {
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
    const std::optional<std::string> path = ChooseOpenPath(session);
    if (path) {
        OpenPath(session, *path);
    }
}

void OpenNamedFile(EditorSession& session, std::string_view nativePath) {
    const std::optional<std::string> path = NamedOpenPath(session, nativePath);
    if (path) {
        OpenPath(session, *path);
    }
}

// The map is replaced only once the file has been read whole, so that a file
// that cannot be used, or a No, leaves everything as it was.
void OpenPath(EditorSession& session, std::string_view path) {
    if (!IsPageName(path)) {
        if (MayLoseMap(session, {})) {
            LoadDocument(session, std::string(path), path, {});
        }
        return;
    }
    // A page names no document: Save goes on writing the one in the caption.
    if (!MayLoseMap(session, IMPORT_QUESTION)) {
        return;
    }
    const EditorMapRead read = ImportPage(path, NativeNameOrEmpty);
    if (FileOperationDone(session, read)) {
        // The page's map is not the document's until it is saved there.
        ShowReadMap(session, read.map, true);
    }
}

void NoticeDocumentChange(EditorSession& session) {
    if (MayReloadDocument(session)) {
        const std::string path = session.documentPath;
        const std::string folder = session.documentFolder;
        LoadDocument(session, DocumentFile(session), path, folder);
    }
}

void RecoverLeftMap(EditorSession& session, const std::string& stateHome) {
    const std::optional<RecoveredMap> taken = StartRecovery(session, stateHome);
    if (!taken) {
        return;
    }
    const MapCodes& map = taken->map;
    const RecoveredName& name = taken->name;
    NameDocument(session, name.path, name.chosen, name.folder);
    // Held to the same rule as the document it came from, without the base
    // a merge would need.
    session.documentOnDisk = name.onDisk;
    session.documentMap.reset();
    FollowDocument(session);
    ShowReadMap(session, map, true);
    WarnIfOpenElsewhere(session);
}

bool SaveDocument(EditorSession& session) {
    const std::string file = DocumentFile(session);
    return (session.documentChosen || MayReplace(session, file)) && MayOverwrite(session, file) &&
           SaveTo(session, file, session.documentPath, session.documentFolder);
}

void SaveDocumentAs(EditorSession& session) {
    const std::optional<std::string> path = ChooseSavePath(session, session.documentPath);
    if (path && MayReplace(session, *path)) {
        SaveTo(session, *path, *path, {});
    }
}

void ExportGamePage(EditorSession& session) {
    if (AskQuestion(session, EXPORT_QUESTION)) {
        // Named in full, so that a warning tells which folder it looked in.
        FileOperationDone(session, ExportPage(session.editor.map, CurrentFolder().value_or(""),
                                              NativeNameOrEmpty));
    }
}
