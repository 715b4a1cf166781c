// New, Open, Save, Save As and Export, with their questions and warnings.
#include "win/file_commands.h"

#include <optional>
#include <string>

#include "core/edit_commands.h"
#include "core/selection.h"
#include "core/view_scrolling.h"
#include "formats/editor_files.h"
#include "formats/map_document.h"
#include "formats/page_import.h"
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
    ClearSelection(session.editor, view);
    view.ViewCellsChanged(session.editor);
    view.MapChanged(session.editor);
    ShowEditState(session);
}

// Asks before path, when a file of that name is there, is replaced; true
// when it may be written.
bool MayReplace(std::string_view path) {
    if (!FileExists({path, PathKind::Cp932Text})) {
        return true;
    }
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return AskQuestion(std::string(name) + std::string(REPLACE_QUESTION_AFTER_NAME));
}

// Writes the map to file; on success path, in folder, names the document.
bool SaveTo(EditorSession& session, const std::string& file, std::string_view path,
            std::string_view folder) {
    if (!Done(SaveMapDocument(file, session.editor.map))) {
        return false;
    }
    NameDocument(session, path, true, folder);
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
        read = LoadMapDocument(path);
        if (!Done(read)) {
            return;
        }
        NameDocument(session, path, true);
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
    return (session.documentChosen || MayReplace(file)) &&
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
