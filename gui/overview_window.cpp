// The overview's window: its painting and its mouse.
#include "gui/overview_window.h"

#include "core/command_ids.h"
#include "core/selection.h"
#include "gui/drawing.h"
#include "gui/editor_session.h"
#include "gui/tool_windows.h"
#include "gui/window_view.h"
#include "picture/overview_painting.h"
#include "picture/tile_sheet.h"
#include "res/resources.h"

namespace {

// The map cell under a mouse message's client pixel.
CellPosition CellUnderPointer(const WindowMessage& message) {
    return {message.x / SWATCH_SIZE, message.y / SWATCH_SIZE};
}

// Its left edge level with the main window's, its top on the main window's bottom edge.
OuterCorner UnderTheMainWindow(const PixelRect& main) {
    return {main.left, main.bottom};
}

const ToolWindow OVERVIEW{OverviewDialog, IDM_OVERVIEW_WINDOW, &EditorWindows::overview,
                          OverviewWindowProc, UnderTheMainWindow};

}  // namespace

void OpenOverviewWindow() {
    OpenToolWindow(OVERVIEW);
}

bool OverviewWindowProc(WindowHandle window, const WindowMessage& message) {
    if (IgnoredSinceMainWindowEnded(message)) {
        return true;
    }
    EditorSession& session = Session();
    WindowView view(session);
    switch (message.kind) {
        case MessageKind::Create:
            return true;
        case MessageKind::Paint: {
            WindowCanvas canvas(window);
            PaintShownOverview(canvas, session.sheet.Source(), session.editor);
            return true;
        }
        case MessageKind::LeftButtonDown:
            HandleOverviewButtonDown(session.editor, view, CellUnderPointer(message));
            return true;
        case MessageKind::MouseMove:
            HandleOverviewMouseMove(session.editor, view, CellUnderPointer(message));
            return true;
        case MessageKind::LeftButtonUp:
            HandleOverviewButtonUp(session.editor);
            return true;
        case MessageKind::Close:
            CloseToolWindow(OVERVIEW, window);
            return true;
        default:
            return false;
    }
}
