/*
 * Creates the editor's main window from string resources, opens any file named on the command line
 * and then runs the message loop. The window procedure routes each message. Creation loads the
 * tile sheet and editing state and names the default document. Painting and mouse input go to the
 * map view, scrolls go to the scroll bars and commands go to the menu handler. Close asks before
 * destroying the window, and destruction frees the tile sheet and ends the loop.
 */
#include "win/main_window.h"

#include <string_view>

#include "core/selection.h"
#include "core/view_scrolling.h"
#include "platform/application.h"
#include "res/resources.h"
#include "win/file_commands.h"
#include "win/map_view_painting.h"
#include "win/menu_commands.h"
#include "win/questions.h"
#include "win/scroll_bars.h"
#include "win/tile_sheet.h"
#include "win/window_title.h"

// Stays NO_WINDOW until CreateMainWindow succeeds; the Create message comes before that, so
// StartOfRun works on the handle it is given.
WindowHandle MainWindow = NO_WINDOW;

namespace {

// "終了しますか？"
constexpr std::string_view QUIT_QUESTION = "\x8fI\x97\xb9\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81H";

std::string_view LoadResourceString(int id) {
    for (const StringResource& entry : StringTable) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    // An id missing from StringTable gives an empty view.
    return {};
}

// Runs inside the window's creation, before MainWindow is stored.
void StartOfRun(WindowHandle window) {
    LoadTileSheet("pt_edit.bmp");
    InitEditingState();
    CurrentDocumentPath = "map.kvd";
    UpdateTitleOf(window);
}

}  // namespace

int RunEditor(std::string_view namedFile) {
    if (!CreateMainWindow()) {
        // A window that cannot be made ends the run with 0 without entering the message loop.
        return 0;
    }
    // An empty name means nothing was named, so the run keeps the default document set at
    // creation.
    if (!namedFile.empty()) {
        OpenNamedFile(namedFile);
    }
    return RunMessageLoop();
}

bool CreateMainWindow() {
    const WindowHandle window = CreateAppWindow({
        .className = LoadResourceString(IDS_CLASS_NAME),
        .caption = LoadResourceString(IDS_TITLE),
        .clientWidth = CLIENT_WIDTH,
        .clientHeight = CLIENT_HEIGHT,
        .left = 0,
        .top = 0,
        .procedure = MainWindowProc,
        .menu = &MainMenu,
        .icon = &MainIcon,
        .minimizeBox = true,
    });
    if (window == NO_WINDOW) {
        return false;
    }
    MainWindow = window;
    ShowAppWindow(MainWindow);
    CreateScrollBars();
    UpdateAppWindow(MainWindow);
    return true;
}

bool MainWindowProc(WindowHandle window, const WindowMessage& message) {
    switch (message.kind) {
        case MessageKind::Create:
            StartOfRun(window);
            return true;
        case MessageKind::Paint:
            PaintMapViewWithFrame();
            return true;
        case MessageKind::Close:
            CloseQuestion(window);
            return true;
        case MessageKind::Destroy:
            FreeTileSheet();
            QuitMessageLoop(0);
            return true;
        case MessageKind::Command:
            // Commands and scrolls return their handler's result, so the caller learns whether
            // they were handled.
            return HandleMenuCommand(message.commandId);
        case MessageKind::HorizontalScroll:
            return HandleHorizontalScroll(ScrollCode(message.scrollRequest), message.thumbPosition);
        case MessageKind::VerticalScroll:
            return HandleVerticalScroll(ScrollCode(message.scrollRequest), message.thumbPosition);
        case MessageKind::LeftButtonDown:
            HandleViewButtonDown(message.x, message.y);
            return true;
        case MessageKind::MouseMove:
            HandleViewMouseMove(message.x, message.y);
            return true;
        case MessageKind::LeftButtonUp:
            HandleViewButtonUp();
            return true;
    }
    // Message kinds not listed return false, telling the caller they were not handled here.
    return false;
}

void CloseQuestion(WindowHandle window) {
    // Only a Yes destroys the window; any other answer leaves it open and the run goes on.
    if (AskQuestion(QUIT_QUESTION)) {
        DestroyAppWindow(window);
    }
}
