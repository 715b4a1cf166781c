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

ToolFrame::ToolFrame(EditorSession& session, const ToolWindowKind& kind)
    : session_(session), kind_(kind) {
    setWindowFlags(FixedFrameFlags(false));
    setObjectName("ToolWindow");
    setWindowTitle(ScreenText(kind.dialog.caption));
    if (auto* main = qobject_cast<QMainWindow*>(session.windows.main.data())) {
        ReachMenusFrom(*this, *main->menuBar(), [&session] { return session.questionsOpen == 0; });
    }
}

bool ToolFrame::MainWindowEnded() const {
    return session_.windows.main == nullptr;
}

void ToolFrame::closeEvent(QCloseEvent* event) {
    EditorWindows& windows = session_.windows;
    windows.EnableItem(kind_.commandId, true);
    windows.*kind_.window = nullptr;
    if (kind_.view != nullptr) {
        windows.*kind_.view = nullptr;
    }
    event->accept();
    // Qt may be inside an event of this very window: it goes from the loop.
    deleteLater();
}

ToolWindow::ToolWindow(EditorSession& session, const ToolWindowKind& kind)
    : ToolFrame(session, kind),
      client_(
          new ClientArea(kind.dialog.clientWidth, kind.dialog.clientHeight, *this, session.shows)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client_);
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

void OpenToolWindow(EditorSession& session, const ToolWindowKind& kind, ToolFrame* window) {
    EditorWindows& windows = session.windows;
    windows.EnableItem(kind.commandId, false);
    ClientArea* client = window->PixelClient();
    if (client != nullptr && !client->HasImage()) {
        delete window;
        windows.EnableItem(kind.commandId, true);
        ShowWarning(session, NOT_ENOUGH_MEMORY_WARNING);
        return;
    }
    const OuterCorner place = kind.place(OuterRect(*windows.main));
    auto* placement =
        new FramePlacement(*window, client, QPoint(place.left, place.top), windows.main);
    // Kept before its first paint, so that the core's reports already draw into it.
    windows.*kind.window = window;
    if (kind.view != nullptr) {
        windows.*kind.view = client;
    }
    placement->Show();
    if (client != nullptr) {
        client->PaintAll();
    }
}
