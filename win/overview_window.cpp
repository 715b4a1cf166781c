/*
 * Opens and runs the overview tool window. OpenOverviewWindow places it under the main window and
 * sets OverviewOpen. OverviewWindowProc repaints the map and the view frame, and turns a press, a
 * move and a release into map cells for the selection handlers. On Close it enables the menu item
 * again, clears the flag and destroys the window. Once the main window has gone, only Close is
 * handled.
 */
#include "win/overview_window.h"

#include "core/command_ids.h"
#include "core/map_grid.h"
#include "core/selection.h"
#include "core/window_requests.h"
#include "res/resources.h"
#include "win/main_window.h"
#include "win/overview_painting.h"
#include "win/tile_sheet.h"
#include "win/tool_windows.h"

WindowHandle OverviewWindow = NO_WINDOW;

bool OverviewOpen = false;

namespace {

// The map cell under a mouse message's client pixel.
CellPosition CellUnderPointer(const WindowMessage& message) {
    // The pixel is divided by the swatch size with no clamping: with 3-pixel swatches, (10, 7)
    // gives column 3, row 2.
    return {message.x / SWATCH_SIZE, message.y / SWATCH_SIZE};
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
            // The frame is painted after the map so that it lies over the cells.
            PaintOverview();
            PaintOverviewFrame();
            return true;
        case MessageKind::LeftButtonDown:
            HandleOverviewButtonDown(CellUnderPointer(message));
            return true;
        case MessageKind::MouseMove:
            HandleOverviewMouseMove(CellUnderPointer(message));
            return true;
        case MessageKind::LeftButtonUp:
            HandleOverviewButtonUp();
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
