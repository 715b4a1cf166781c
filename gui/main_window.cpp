// The main window's start-up, its view and menu, and its end.
#include "gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <optional>
#include <utility>

#include "core/edit_commands.h"
#include "core/selection.h"
#include "core/view_scrolling.h"
#include "formats/map_document.h"
#include "gui/cell_texts.h"
#include "gui/disk_changes.h"
#include "gui/document_names.h"
#include "gui/file_commands.h"
#include "gui/icon.h"
#include "gui/main_menu.h"
#include "gui/menu_commands.h"
#include "gui/native_name.h"
#include "gui/questions.h"
#include "gui/recovery.h"
#include "gui/screen_text.h"
#include "gui/sheet_source.h"
#include "gui/window_frame.h"
#include "gui/window_title.h"
#include "gui/window_view.h"
#include "picture/map_view_painting.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "res/resources.h"
#include "res/texts.h"

namespace {

// Pixels between the windows of editors started one after another, and how
// many such steps before they start again from the corner.
constexpr int WINDOW_CASCADE = 32;
constexpr int MAX_CASCADE = 8;

// The view's size in pixels; the scroll bars take the rest of the client area, below and to the
// right of it.
constexpr int VIEW_WIDTH = VIEW_COLUMNS * TILE_SIZE;
constexpr int VIEW_HEIGHT = VIEW_ROWS * TILE_SIZE;

// Finds id by a linear search of StringTable; an id that is not there gives an empty text, so the
// object name or the title is then empty.
std::string_view LoadResourceString(int id) {
    for (const StringResource& entry : StringTable) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return {};
}

}  // namespace

// The view is made in the initializer with this window as its handler, so painting, mouse, wheel
// and tool tips come back here; the scroll bars below are made its children.
MainWindow::MainWindow(EditorSession& session, int offset)
    : session_(session), view_(new ClientArea(CLIENT_WIDTH, CLIENT_HEIGHT, *this, session.shows)) {
    setWindowFlags(FixedFrameFlags(true));
    setObjectName(ScreenText(LoadResourceString(IDS_CLASS_NAME)));
    setWindowTitle(ScreenText(LoadResourceString(IDS_TITLE)));
    setWindowIcon(IconFromImage(IconImage{MainIconPalette, MainIconRows}));
    setCentralWidget(view_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The horizontal bar 0-162 at 0 under the view, the vertical bar 0-20 at
    // 20 beside it.
    horizontalBar_ = new ViewScrollBar(Qt::Horizontal, MAX_ORIGIN_COLUMN, view_, session.shows,
                                       [this](ScrollStep step, int thumb) {
                                           // Each scroll builds a fresh WindowView on the session
                                           // and hands the step and the thumb's place to the
                                           // core's handler for the editor being edited.
                                           WindowView view(session_);
                                           HandleHorizontalScroll(session_.document.Editing(), view,
                                                                  step, thumb);
                                       });
    horizontalBar_->setGeometry(0, VIEW_HEIGHT, VIEW_WIDTH, CLIENT_HEIGHT - VIEW_HEIGHT);
    verticalBar_ = new ViewScrollBar(
        Qt::Vertical, MAX_ORIGIN_ROW, view_, session.shows, [this](ScrollStep step, int thumb) {
            WindowView view(session_);
            HandleVerticalScroll(session_.document.Editing(), view, step, thumb);
        });
    verticalBar_->setGeometry(VIEW_WIDTH, 0, CLIENT_WIDTH - VIEW_WIDTH, VIEW_HEIGHT);
    verticalBar_->setValue(MAX_ORIGIN_ROW);
    // A chosen item, by click or shortcut, goes with its command id to HandleMenuCommand on this
    // session.
    menuItems_ = BuildMenuBar(*menuBar(), MainMenu,
                              [this](int commandId) { HandleMenuCommand(session_, commandId); });
    StartClientOnDevicePixel(*menuBar());
    // The placement puts the corner offset pixels from the screen's; the window shows only when
    // Open calls Show.
    placement_ = new FramePlacement(*this, view_, QPoint(offset, offset), nullptr);
}

// The session's windows learn of this window only here, after CreateMainWindow has checked its
// view, so a window deleted for lack of memory is never left in them.
void MainWindow::Open() {
    EditorWindows& windows = session_.windows;
    windows.main = this;
    windows.mainView = view_;
    windows.horizontalBar = horizontalBar_;
    windows.verticalBar = verticalBar_;
    windows.menuItems = menuItems_.byCommand;
    windows.conflictItems = menuItems_.whileConflicts;
    placement_->Show();
    view_->PaintAll();
}

void MainWindow::PaintClient(Canvas& canvas) {
    PaintShownMainView(canvas, session_);
}

// Button down, move and right button down pass the cell under the pointer, which ViewCellAt may
// not find; button up needs no cell.
void MainWindow::ClientMouse(MouseAction action, int x, int y) {
    Editor& editor = session_.document.Editing();
    WindowView view(session_);
    switch (action) {
        case MouseAction::LeftDown:
            HandleViewButtonDown(editor, view, ViewCellAt(x, y));
            break;
        case MouseAction::Move:
            HandleViewMouseMove(editor, view, ViewCellAt(x, y));
            break;
        case MouseAction::LeftUp:
            HandleViewButtonUp(editor, view);
            break;
        case MouseAction::RightDown:
            HandleViewRightButtonDown(editor, view, ViewCellAt(x, y));
            break;
    }
}

void MainWindow::ClientWheel(int notches, bool across) {
    WindowView view(session_);
    HandleViewWheel(session_.document.Editing(), view, notches, across);
}

// While any question is open, the view takes no mouse input.
bool MainWindow::MouseBlocked() const {
    return session_.questionsOpen > 0;
}

std::optional<ClientToolTip> MainWindow::ToolTipAt(int x, int y) const {
    const std::optional<CellPosition> cell = ViewCellAt(x, y);
    if (!cell) {
        return std::nullopt;
    }
    const Editor& editor = session_.document.Editing();
    // View cells count from the editor's origin: with origin column 40 and row 7, view cell (2, 1)
    // is map cell (42, 8); the tip's area is that tile in client pixels.
    const CellPosition mapCell{editor.origin.column + cell->column, editor.origin.row + cell->row};
    return ClientToolTip{
        .text = ScreenText(CellToolTipText(editor, mapCell)),
        .area = QRect(cell->column * TILE_SIZE, cell->row * TILE_SIZE, TILE_SIZE, TILE_SIZE)};
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ignored first, so Qt never closes the window itself; EndMainWindow hides and deletes it, and
    // only when MayLoseMap agrees.
    event->ignore();
    if (MayLoseMap(session_, QUIT_QUESTION)) {
        EndMainWindow(session_);
    }
}

void EndMainWindow(EditorSession& session) {
    EditorWindows& windows = session.windows;
    QWidget* main = windows.main;
    // A second call, or one after the window has gone, does nothing.
    if (main == nullptr) {
        return;
    }
    main->hide();
    windows.main = nullptr;
    windows.mainView = nullptr;
    windows.horizontalBar = nullptr;
    windows.verticalBar = nullptr;
    windows.menuItems.clear();
    windows.conflictItems.clear();
    EndRecovery(session);
    session.sheet = PixelImage();
    // Before exec starts there is no loop to end; RunEditor then finds windows.main null and
    // returns 0 without entering one.
    if (session.loopRunning) {
        QCoreApplication::exit(0);
    }
    // Qt may be inside an event of this very window: it goes from the loop.
    main->deleteLater();
}

bool CreateMainWindow(EditorSession& session, int offset) {
    // Cleared first, so that a window deleted below leaves no pointers in the session; Open fills
    // it in.
    session.windows = {};
    auto* window = new MainWindow(session, offset);
    if (!window->View().HasImage()) {
        delete window;
        return false;
    }
    // Only once the window exists does the session get a fresh editor, the start sheet, an empty
    // map and the default document name.
    session.document.Editing() = Editor{};
    LoadStartSheetAndClearMap(session);
    session.document.New(DefaultDocumentName());
    UpdateTitleOf(window, session.document.Name().shown, false);
    window->Open();
    return true;
}

int RunEditor(EditorSession& session, const std::function<void()>& open) {
    const std::string stateHome = StateHome();
    // Each editor already running moves a new one's window down and right,
    // so that it does not open exactly over theirs.
    const int offset = WINDOW_CASCADE * (RunningEditors(stateHome) % MAX_CASCADE);
    // With ten editors running the offset is 32 * (10 % 8) = 64 pixels right and down; with eight
    // running it is 0, back at the corner.
    if (!CreateMainWindow(session, offset)) {
        ShowWarning(session, NOT_ENOUGH_MEMORY_WARNING);
        return 1;
    }
    // The watch holds back its report of a change on disk while any question is open.
    session.documentWatch =
        std::make_unique<FileWatch>([&session] { NoticeDocumentChange(session); },
                                    [&session] { return session.questionsOpen > 0; });
    RecoverLeftMap(session, stateHome);
    TellLeftBackups(session);
    if (open) {
        open();
    }
    // The user may have ended it already, from a question of the start.
    if (session.windows.main == nullptr) {
        return 0;
    }
    // Marks the loop as running, so that EndMainWindow ends it with exit code 0.
    session.loopRunning = true;
    const int exitCode = QApplication::exec();
    session.loopRunning = false;
    // The tool windows left open end with the editor, before its session.
    delete session.windows.parts.data();
    delete session.windows.overview.data();
    delete session.windows.conflicts.data();
    return exitCode;
}
