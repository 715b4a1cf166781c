#include "win/overview_window.h"

#include <algorithm>

#include "core/command_ids.h"
#include "core/map_grid.h"
#include "core/selection.h"
#include "core/view_scrolling.h"
#include "core/window_requests.h"
#include "res/resources.h"
#include "win/main_window.h"
#include "win/overview_painting.h"
#include "win/tile_sheet.h"
#include "win/tool_windows.h"

WindowHandle OverviewWindow = NO_WINDOW;

namespace {

// Away from the map's edges, the cell under the pointer becomes this cell of
// the main view.
constexpr int POINTED_VIEW_COLUMN = 8;
constexpr int POINTED_VIEW_ROW = 4;

// The view origin that a press or drag at client (x, y) asks for.
CellPosition TargetOrigin(const WindowMessage& message) {
    return {std::clamp(message.x / SWATCH_SIZE - POINTED_VIEW_COLUMN, 0, MAX_ORIGIN_COLUMN),
            std::clamp(message.y / SWATCH_SIZE - POINTED_VIEW_ROW, 0, MAX_ORIGIN_ROW)};
}

}  // namespace

void OpenOverviewWindow() {
    SetMenuItemGrayed(IDM_OVERVIEW_WINDOW);
    // Set before the window exists, so that its first message finds it set.
    OverviewOpen = true;
    const PixelRect main = WindowOuterRect(MainWindow);
    OpenToolWindow(OverviewWindow, OverviewDialog, main.left, main.bottom, OverviewWindowProc);
}

bool OverviewWindowProc(WindowHandle window, const WindowMessage& message) {
    if (IgnoredSinceMainWindowEnded(message)) {
        return true;
    }
    switch (message.kind) {
        case MessageKind::Create:
            return true;
        case MessageKind::Paint:
            PaintOverview();
            PaintOverviewFrame();
            return true;
        case MessageKind::LeftButtonDown: {
            ButtonHeld = true;
            const CellPosition target = TargetOrigin(message);
            JumpViewTo(target.column, target.row);
            return true;
        }
        case MessageKind::MouseMove:
            // ButtonHeld is the main view's too: a drag begun there goes on here.
            if (ButtonHeld) {
                const CellPosition target = TargetOrigin(message);
                if (target != ViewOrigin) {
                    JumpViewTo(target.column, target.row);
                }
            }
            return true;
        case MessageKind::LeftButtonUp:
            ButtonHeld = false;
            return true;
        case MessageKind::Close:
            SetMenuItemEnabled(IDM_OVERVIEW_WINDOW);
            OverviewOpen = false;
            DestroyAppWindow(window);
            return true;
        default:
            return false;
    }
}
