// What the editor's tool windows share: a top-level window of its template's
// caption, opened beside the main window with its menu item grayed and closed
// with the item enabled again, answering the main menu's access letters, and
// how it behaves once the main window has gone. The palette and the overview
// are pictures on a client area of the template's size; the conflicts window
// is made of Qt's own widgets.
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
    // Where the session keeps it, and its client area while it is open (none
    // for a window of Qt's own widgets).
    QPointer<QWidget> EditorWindows::*window;
    QPointer<ClientArea> EditorWindows::*view;
    // Where it opens, given the main window's outer rectangle.
    OuterCorner (*place)(const PixelRect& main);
};

class ToolFrame : public QWidget {
  public:
    ToolFrame(EditorSession& session, const ToolWindowKind& kind);

    // The pixel picture it shows, painted when it opens; none by default.
    virtual ClientArea* PixelClient() { return nullptr; }

  protected:
    // Enables the tool's menu item again and ends the window.
    void closeEvent(QCloseEvent* event) override;
    // The main window's end frees the tile sheet and ends the editor.
    bool MainWindowEnded() const;

    EditorSession& session_;

  private:
    const ToolWindowKind& kind_;
};

class ToolWindow : public ToolFrame, public ClientHandler {
  public:
    ToolWindow(EditorSession& session, const ToolWindowKind& kind);

    ClientArea& Client() { return *client_; }
    ClientArea* PixelClient() final { return client_; }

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

  private:
    ClientArea* client_;
};

// Grays the tool's menu item, then shows window at its place, or the least
// distance from there that keeps the whole frame on the main window's
// screen, kept by the session, and paints its picture at once. Without
// memory for the window's picture it warns instead, and the item stays enabled.
void OpenToolWindow(EditorSession& session, const ToolWindowKind& kind, ToolFrame* window);
