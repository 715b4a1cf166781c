// Opening and closing the tool windows, the main menu reached from them, and
// what they do once the main window has gone.
#include "gui/tool_windows.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QVBoxLayout>

#include "gui/main_menu.h"
#include "gui/questions.h"
#include "gui/screen_text.h"
#include "gui/window_frame.h"
#include "res/texts.h"

ToolWindow::ToolWindow(EditorSession& session, const ToolWindowKind& kind)
    : session_(session),
      kind_(kind),
      client_(
          new ClientArea(kind.dialog.clientWidth, kind.dialog.clientHeight, *this, session.shows)) {
    setWindowFlags(FixedFrameFlags(false));
    setObjectName("ToolWindow");
    setWindowTitle(ScreenText(kind.dialog.caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client_);
    if (auto* main = qobject_cast<QMainWindow*>(session.windows.main.data())) {
        ReachMenusFrom(*this, *main->menuBar(), [&session] { return session.questionsOpen == 0; });
    }
}

bool ToolWindow::MainWindowEnded() const {
    return session_.windows.main == nullptr;
}

void ToolWindow::PaintClient(Canvas& canvas) {
    if (!MainWindowEnded()) {
        PaintTool(canvas);
    }
}

void ToolWindow::ClientMouse(MouseAction action, int x, int y) {
    if (!MainWindowEnded()) {
        ToolMouse(action, x, y);
    }
}

void ToolWindow::ClientWheel(int, bool) {}

std::optional<ClientToolTip> ToolWindow::ToolTipAt(int x, int y) const {
    if (MainWindowEnded()) {
        return std::nullopt;
    }
    return ToolTip(x, y);
}

// No question is owned by a tool window.
bool ToolWindow::MouseBlocked() const {
    return false;
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    EditorWindows& windows = session_.windows;
    windows.EnableItem(kind_.commandId, true);
    windows.*kind_.window = nullptr;
    windows.*kind_.view = nullptr;
    event->accept();
    // Qt may be inside an event of this very window: it goes from the loop.
    deleteLater();
}

void OpenToolWindow(EditorSession& session, const ToolWindowKind& kind, ToolWindow* window) {
    EditorWindows& windows = session.windows;
    windows.EnableItem(kind.commandId, false);
    if (!window->Client().HasImage()) {
        delete window;
        windows.EnableItem(kind.commandId, true);
        ShowWarning(session, NOT_ENOUGH_MEMORY_WARNING);
        return;
    }
    const OuterCorner place = kind.place(OuterRect(*windows.main));
    auto* placement =
        new FramePlacement(*window, window->Client(), QPoint(place.left, place.top), windows.main);
    // Kept before its first paint, so that the core's reports already draw into it.
    windows.*kind.window = window;
    windows.*kind.view = &window->Client();
    placement->Show();
    window->Client().PaintAll();
}
