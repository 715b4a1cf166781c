#include "win/file_commands.h"

#include <string>
#include <string_view>

#include "core/map_grid.h"
#include "core/selection.h"
#include "core/window_requests.h"
#include "formats/editor_files.h"
#include "formats/page_import.h"
#include "win/file_dialogs.h"
#include "win/main_window.h"
#include "win/questions.h"
#include "win/window_title.h"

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

constexpr char DEFAULT_DOCUMENT[] = "map.kvd";

bool WorkPathChosen() {
    return WorkPath[0] != NO_PATH_CHOSEN[0];
}

void SetDocumentPath(std::string_view path) {
    CurrentDocumentPath = path;
    UpdateTitle();
}

// The map just made or read, shown from the bottom-left corner with nothing marked.
void ShowReplacedMap() {
    ClearSelection();
    PaintMapView();
    RefreshOverview();
}

}  // namespace

void NewDocument() {
    if (!AskQuestion(NEW_QUESTION)) {
        return;
    }
    ClearMap();
    SetDocumentPath(DEFAULT_DOCUMENT);
    ShowReplacedMap();
}

void OpenFile() {
    OpenChosenPath(ChooseOpenPath(MainWindow));
}

void OpenNamedFile(std::string_view nativePath) {
    OpenChosenPath(NamedOpenPath(nativePath));
}

// The map is replaced only once the file has been read whole, so that a file
// that cannot be used, or a No, leaves everything as it was.
void OpenChosenPath(std::string_view path) {
    SetWorkPath(path);
    if (!WorkPathChosen()) {
        return;
    }
    if (IsPageName(WorkPath)) {
        // A page names no document: Save goes on writing the one in the caption.
        if (!AskQuestion(IMPORT_QUESTION) || !ImportPage()) {
            return;
        }
    } else {
        if (!LoadMapDocument()) {
            return;
        }
        SetDocumentPath(WorkPath);
    }
    ResetViewOrigin();
    ShowReplacedMap();
}

void SaveDocument() {
    SetWorkPath(CurrentDocumentPath);
    SaveMapDocument();
}

void SaveDocumentAs() {
    SetWorkPath(ChooseSavePath(MainWindow));
    if (!WorkPathChosen() || !SaveMapDocument()) {
        return;
    }
    SetDocumentPath(WorkPath);
}

void ExportGamePage() {
    if (AskQuestion(EXPORT_QUESTION)) {
        ExportPage();
    }
}
