// New, Open, Save, Save As and Export, with their questions and warnings.
#include "win/file_commands.h"

#include <optional>
#include <string>

#include "core/edit_commands.h"
#include "core/selection.h"
#include "core/view_scrolling.h"
#include "formats/editor_files.h"
#include "formats/page_import.h"
#include "platform/file_dialog.h"
#include "res/texts.h"
#include "win/file_dialogs.h"
#include "win/questions.h"
#include "win/window_title.h"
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

void SetDocumentPath(EditorSession& session, std::string_view path) {
    session.documentPath = path;
    UpdateTitleOf(session.windows.main, session.documentPath);
}

// The map just made or read, shown from the bottom-left corner with nothing marked.
void ShowReplacedMap(EditorSession& session, WindowView& view) {
    ClearSelection(session.editor, view);
    view.ViewCellsChanged(session.editor);
    view.MapChanged(session.editor);
}

}  // namespace

void NewDocument(EditorSession& session) {
    if (!AskQuestion(NEW_QUESTION)) {
        return;
    }
    WindowView view(session);
    ClearMap(session.editor, view);
    SetDocumentPath(session, DEFAULT_DOCUMENT);
    ShowReplacedMap(session, view);
}

void OpenFile(EditorSession& session) {
    const std::optional<std::string> path = ChooseOpenPath(session.windows.main);
    if (path) {
        OpenPath(session, *path);
    }
}

// The map is replaced only once the file has been read whole, so that a file
// that cannot be used, or a No, leaves everything as it was.
void OpenPath(EditorSession& session, std::string_view path) {
    EditorMapRead read;
    if (IsPageName(path)) {
        // A page names no document: Save goes on writing the one in the caption.
        if (!AskQuestion(IMPORT_QUESTION)) {
            return;
        }
        read = ImportPage(path);
        if (!Done(read)) {
            return;
        }
    } else {
        read = LoadMapDocument(path);
        if (!Done(read)) {
            return;
        }
        SetDocumentPath(session, path);
    }
    session.editor.map = read.map;
    WindowView view(session);
    ResetViewOrigin(session.editor, view);
    ShowReplacedMap(session, view);
}

void SaveDocument(EditorSession& session) {
    Done(SaveMapDocument(session.documentPath, session.editor.map));
}

void SaveDocumentAs(EditorSession& session) {
    const std::optional<std::string> path =
        ChooseSavePath(session.windows.main, session.documentPath);
    if (path && Done(SaveMapDocument(*path, session.editor.map))) {
        SetDocumentPath(session, *path);
    }
}

void ExportGamePage(EditorSession& session) {
    if (AskQuestion(EXPORT_QUESTION)) {
        // Named in full, so that a warning tells which folder it looked in.
        Done(ExportPage(session.editor.map, CurrentFolder().value_or("")));
    }
}
