// The overview's window: its painting and its mouse.
#include "gui/overview_window.h"

#include "core/selection.h"
#include "gui/tool_windows.h"
#include "gui/window_view.h"
#include "picture/overview_painting.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "res/resources.h"

namespace {

// Its left edge level with the main window's, its top on the main window's bottom edge.
OuterCorner UnderTheMainWindow(const PixelRect& main) {
    // For example, a main window from (100, 50) to (900, 650) puts the overview's outer corner at
    // (100, 650).
    return {main.left, main.bottom};
}

// Ties the overview to its dialog resource, its menu command, the EditorWindows members that hold
// it and its view, and its placement, for the shared tool-window code.
const ToolWindowKind OVERVIEW{OverviewDialog, IDM_OVERVIEW_WINDOW, &EditorWindows::overview,
                              &EditorWindows::overviewView, UnderTheMainWindow};

class OverviewWindow : public ToolWindow {
  public:
    explicit OverviewWindow(EditorSession& session) : ToolWindow(session, OVERVIEW) {}

  protected:
    void PaintTool(Canvas& canvas) override {
        PaintShownOverview(canvas, session_.sheet.Source(), session_.document.Editing());
    }

    void ToolMouse(MouseAction action, int x, int y) override {
        WindowView view(session_);
        // The map cell under the pointer.
        const CellPosition cell{x / SWATCH_SIZE, y / SWATCH_SIZE};
        switch (action) {
            case MouseAction::LeftDown:
                HandleOverviewButtonDown(session_.document.Editing(), view, cell);
                break;
            case MouseAction::Move:
                HandleOverviewMouseMove(session_.document.Editing(), view, cell);
                break;
            case MouseAction::LeftUp:
                HandleOverviewButtonUp(session_.document.Editing());
                break;
            // A right press does nothing in the overview.
            case MouseAction::RightDown:
                break;
        }
    }
};

}  // namespace

void OpenOverviewWindow(EditorSession& session) {
    OpenToolWindow(session, OVERVIEW, new OverviewWindow(session));
}
