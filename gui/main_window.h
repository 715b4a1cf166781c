// The main window: start-up, the view with its scroll bars and menu, the
// close question and the end of the editor.
#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

#include "gui/client_area.h"
#include "gui/editor_session.h"
#include "gui/main_menu.h"

// The client area holds the 18 x 10-cell view and the two scroll bars.
inline constexpr int CLIENT_WIDTH = 592;
inline constexpr int CLIENT_HEIGHT = 336;

class FramePlacement;

class MainWindow : public QMainWindow, public ClientHandler {
  public:
    // The window's corner lies offset pixels right and down from the screen's.
    MainWindow(EditorSession& session, int offset);

    ClientArea& View() { return *view_; }
    // Kept by the session, shown and painted.
    void Open();

    void PaintClient(Canvas& canvas) override;
    void ClientMouse(MouseAction action, int x, int y) override;
    void ClientWheel(int notches, bool across) override;
    bool MouseBlocked() const override;
    // A view cell's place, code and character, and a conflict's three parts.
    std::optional<ClientToolTip> ToolTipAt(int x, int y) const override;

  protected:
    // Asks "終了しますか？"; Yes ends the editor.
    void closeEvent(QCloseEvent* event) override;

  private:
    EditorSession& session_;
    ClientArea* view_;
    ViewScrollBar* horizontalBar_;
    ViewScrollBar* verticalBar_;
    MenuBarItems menuItems_;
    FramePlacement* placement_;
};

// The editor from start to end on session; returns the exit code. The
// application must be made. Once the window shows and a map left by another
// run was offered, open opens what the command line named.
int RunEditor(EditorSession& session, const std::function<void()>& open = {});

// Creates and shows the window with its scroll bars and paints the view;
// false when there is not enough memory for the window, which RunEditor then
// says before it ends. The window's corner lies offset pixels right and down
// from the screen's.
bool CreateMainWindow(EditorSession& session, int offset = 0);

// The main window goes without a question: the recovery copy and the sheet
// go with it, and the message loop ends. The tool windows stay until closed.
void EndMainWindow(EditorSession& session);
