// New, Open, Save, Save As and Export, with their questions and warnings.
#include "win/file_commands.h"

#include <optional>
#include <string>

#include "core/edit_commands.h"
#include "core/selection.h"
#include "core/view_scrolling.h"
#include "formats/editor_files.h"
#include "formats/page_import.h"
#include "platform/file_presence.h"
#include "win/edit_state.h"
#include "win/file_dialogs.h"
#include "win/questions.h"
#include "win/recovery.h"
#include "win/window_view.h"

namespace {

// "新規作成しますか？"
constexpr std::string_view NEW_QUESTION =
    "\x90V\x8bK\x8d\xec\x90\xac\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H";

// "ＨＴＭＬファイルから、吸い上げますか？"
constexpr std::string_view IMPORT_QUESTION =
    "\x82g\x82s\x82l\x82k\x83t\x83@\x83\x43\x83\x8b\x82\xa9\x82\xe7\x81\x41\x8bz\x82\xa2\x8f\xe3"
    "\x82\xb0\x82\xdc\x82\xb7\x82\xa9\x81H";

// "game.html を出力しますか？"
constexpr std::string_view EXPORT_QUESTION =
    "game.html \x82\xf0\x8fo\x97\xcd\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H";

// "変更を保存しますか？  "
constexpr std::string_view SAVE_CHANGES_QUESTION =
    "\x95\xcf\x8dX\x82\xf0\x95\xdb\x91\xb6\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H  ";

// " は既にあります。置き換えますか？  ", after the file's name.
constexpr std::string_view REPLACE_QUESTION_AFTER_NAME =
    " \x82\xcd\x8a\xf9\x82\xc9\x82\xa0\x82\xe8\x82\xdc\x82\xb7\x81"
    "B\x92u\x82\xab\x8a\xb7\x82\xa6\x82\xdc\x82\xb7\x82\xa9\x81H  ";

constexpr char DEFAULT_DOCUMENT[] = "map.kvd";

// True when the operation was done; otherwise its one warning has been shown.
bool Done(const EditorFileResult& result) {
    if (!result.Done()) {
        ShowWarning(result.warning);
    }
    return result.Done();
}

// The map just made or read, shown from the bottom-left corner with nothing
// marked, with its caption and a history to begin.
void ShowReplacedMap(EditorSession& session, WindowView& view) {
    ClearSelection(session.editor, view);
    view.ViewCellsChanged(session.editor);
    view.MapChanged(session.editor);
    DropRecoveryCopy(session);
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

bool SaveTo(EditorSession& session, std::string_view path) {
    if (!Done(SaveMapDocument(path, session.editor.map))) {
        return false;
    }
    session.documentPath = path;
    session.documentChosen = true;
    MarkMapSaved(session.editor);
    DropRecoveryCopy(session);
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
    session.documentPath = DEFAULT_DOCUMENT;
    session.documentChosen = false;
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
    if (IsPageName(path)) {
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
        session.documentPath = path;
        session.documentChosen = true;
    }
    ReplaceMap(session.editor, read.map);
    WindowView view(session);
    ResetViewOrigin(session.editor, view);
    ShowReplacedMap(session, view);
}

void ShowRecoveredMap(EditorSession& session, const MapCodes& map, std::string_view documentPath,
                      bool documentChosen) {
    ReplaceMap(session.editor, map);
    MarkMapUnsaved(session.editor);
    session.documentPath = documentPath;
    session.documentChosen = documentChosen;
    WindowView view(session);
    ResetViewOrigin(session.editor, view);
    ShowReplacedMap(session, view);
}

bool SaveDocument(EditorSession& session) {
    return (session.documentChosen || MayReplace(session.documentPath)) &&
           SaveTo(session, session.documentPath);
}

void SaveDocumentAs(EditorSession& session) {
    const std::optional<std::string> path =
        ChooseSavePath(session.windows.main, session.documentPath);
    if (path && MayReplace(*path)) {
        SaveTo(session, *path);
    }
}

void ExportGamePage(EditorSession& session) {
    if (AskQuestion(EXPORT_QUESTION)) {
        Done(ExportPage(session.editor.map));
    }
}
