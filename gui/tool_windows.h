// What the parts palette and the overview share: a top-level window with a
// client area of its template's size, opened beside the main window with its
// menu item grayed and closed with the item enabled again, answering the
// main menu's access letters, and how it behaves once the main window has gone.
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "gui/client_area.h"
#include "gui/editor_session.h"
#include "picture/pixels.h"
#include "res/resources.h"

// A frame's top-left corner on the screen.
struct OuterCorner {
    int left;
    int top;
};

struct ToolWindowKind {
    const DialogTemplate& dialog;
    int commandId;  // the menu item that opens it
    // Where the session keeps it and its client area while it is open.
    QPointer<QWidget> EditorWindows::*window;
    QPointer<ClientArea> EditorWindows::*view;
    // Where it opens, given the main window's outer rectangle.
    OuterCorner (*place)(const PixelRect& main);
};

class ToolWindow : public QWidget, public ClientHandler {
  public:
    ToolWindow(EditorSession& session, const ToolWindowKind& kind);

    ClientArea& Client() { return *client_; }

    // The tool windows are not closed with the main window, but its end
    // frees the tile sheet and ends the editor: from then on they draw
    // nothing and answer only their close box.
    void PaintClient(Canvas& canvas) final;
    void ClientMouse(MouseAction action, int x, int y) final;
    void ClientWheel(int notches, bool across) final;
    bool MouseBlocked() const final;
    std::optional<ClientToolTip> ToolTipAt(int x, int y) const final;

  protected:
    virtual void PaintTool(Canvas& canvas) = 0;
    virtual void ToolMouse(MouseAction action, int x, int y) = 0;
    virtual std::optional<ClientToolTip> ToolTip(int /*x*/, int /*y*/) const {
        return std::nullopt;
    }
    // Enables the tool's menu item again and ends the window.
    void closeEvent(QCloseEvent* event) override;

    EditorSession& session_;

  private:
    bool MainWindowEnded() const;

    const ToolWindowKind& kind_;
    ClientArea* client_;
};

// Grays the tool's menu item, then shows window at its place, or the least
// distance from there that keeps the whole frame on the main window's
// screen, kept by the session, and paints it at once. Without memory for the
// window's picture it warns instead, and the item stays enabled.
void OpenToolWindow(EditorSession& session, const ToolWindowKind& kind, ToolWindow* window);
