// The main window's start-up, messages and end.
#include "gui/main_window.h"

#include <optional>
#include <utility>

#include "core/command_ids.h"
#include "core/edit_commands.h"
#include "core/selection.h"
#include "core/view_scrolling.h"
#include "formats/map_document.h"
#include "gui/application.h"
#include "gui/drawing.h"
#include "gui/file_commands.h"
#include "gui/menu_commands.h"
#include "gui/menu_shortcuts.h"
#include "gui/open_documents.h"
#include "gui/questions.h"
#include "gui/recovery.h"
#include "gui/scroll_bars.h"
#include "gui/window_title.h"
#include "gui/window_view.h"
#include "picture/map_view_painting.h"
#include "picture/tile_sheet.h"
#include "res/resources.h"
#include "res/texts.h"

namespace {

// Pixels between the windows of editors started one after another, and how
// many such steps before they start again from the corner.
constexpr int WINDOW_CASCADE = 32;
constexpr int MAX_CASCADE = 8;

std::string_view LoadResourceString(int id) {
    for (const StringResource& entry : StringTable) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return {};
}

// Runs inside the window's creation, before the window's handle is stored.
void StartOfRun(EditorSession& session, WindowHandle window) {
    session.editor = Editor{};
    LoadSheetAndClearMap(session, "pt_edit.bmp");
    NameDocument(session, DEFAULT_DOCUMENT, false);
    UpdateTitleOf(window, session.documentPath, false);
}

}  // namespace

void LoadSheetAndClearMap(EditorSession& session, std::string_view path) {
    SheetReading reading = ReadTileSheet({path, PathKind::Cp932Text});
    if (!reading.sheet) {
        ShowWarning(reading.OutOfMemory() ? NOT_ENOUGH_MEMORY_WARNING : SHEET_WARNING);
        reading.sheet = BlankTileSheet();
    }
    session.sheet = std::move(reading.sheet).value_or(PixelImage());
    WindowView view(session);
    ClearMap(session.editor, view);
}

int RunEditor(EditorSession& session, std::string_view namedFile) {
    const std::string stateHome = StateHome();
    // Each editor already running moves a new one's window down and right,
    // so that it does not open exactly over theirs.
    const int offset = WINDOW_CASCADE * (RunningEditors(stateHome) % MAX_CASCADE);
    if (!CreateMainWindow(session, offset)) {
        ShowWarning(NOT_ENOUGH_MEMORY_WARNING);
        return 1;
    }
    session.documentWatch =
        std::make_unique<FileWatch>([&session] { NoticeDocumentChange(session); });
    StartRecovery(session, stateHome);
    TellLeftBackups();
    if (!namedFile.empty()) {
        OpenNamedFile(session, namedFile);
    }
    return RunMessageLoop();
}

bool CreateMainWindow(EditorSession& session, int offset) {
    SetSession(session);
    session.windows = {};
    const WindowHandle window = CreateAppWindow({
        .className = LoadResourceString(IDS_CLASS_NAME),
        .caption = LoadResourceString(IDS_TITLE),
        .clientWidth = CLIENT_WIDTH,
        .clientHeight = CLIENT_HEIGHT,
        .left = offset,
        .top = offset,
        .procedure = MainWindowProc,
        .menu = &MainMenu,
        .icon = &MainIcon,
        .minimizeBox = true,
    });
    if (window == NO_WINDOW) {
        return false;
    }
    session.windows.main = window;
    SetMenuShortcuts(window, IDM_UNDO, {"Ctrl+Z"});
    SetMenuShortcuts(window, IDM_REDO, {"Ctrl+Y", "Ctrl+Shift+Z"});
    ShowAppWindow(window);
    CreateScrollBars(session.windows);
    UpdateAppWindow(window);
    return true;
}

bool MainWindowProc(WindowHandle window, const WindowMessage& message) {
    EditorSession& session = Session();
    Editor& editor = session.editor;
    WindowView view(session);
    switch (message.kind) {
        case MessageKind::Create:
            StartOfRun(session, window);
            return true;
        case MessageKind::Paint: {
            WindowCanvas canvas(window);
            PaintShownView(canvas, session.sheet.Source(), editor);
            PaintConflictFrames(canvas, editor.origin, session.conflicts);
            return true;
        }
        case MessageKind::Close:
            AskToClose(window);
            return true;
        case MessageKind::Destroy:
            EndRecovery(session);
            session.sheet = PixelImage();
            QuitMessageLoop(0);
            return true;
        case MessageKind::Command:
            return HandleMenuCommand(session, message.commandId);
        case MessageKind::HorizontalScroll:
            return HandleHorizontalScroll(editor, view, message.scrollStep, message.thumbPosition);
        case MessageKind::VerticalScroll:
            return HandleVerticalScroll(editor, view, message.scrollStep, message.thumbPosition);
        case MessageKind::LeftButtonDown:
            HandleViewButtonDown(editor, view, ViewCellAt(message.x, message.y));
            return true;
        case MessageKind::MouseMove:
            HandleViewMouseMove(editor, view, ViewCellAt(message.x, message.y));
            return true;
        case MessageKind::LeftButtonUp:
            HandleViewButtonUp(editor, view);
            return true;
        case MessageKind::RightButtonDown:
            HandleViewRightButtonDown(editor, view, ViewCellAt(message.x, message.y));
            return true;
        case MessageKind::MouseWheel:
            HandleViewWheel(editor, view, message.wheelNotches, message.wheelAcross);
            return true;
    }
    return false;
}

void AskToClose(WindowHandle window) {
    if (MayLoseMap(Session(), QUIT_QUESTION)) {
        DestroyAppWindow(window);
    }
}
