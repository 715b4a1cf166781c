/*
 * Opens and runs the parts palette, which shows the whole tile sheet. A press on a tile stores
 * that tile's row and column in PartSelection, repaints the sheet to cover the previous frame,
 * then frames the new part. Paint draws the same two layers in the same order. Close enables the
 * menu item again before destroying the window.
 */
#include "win/parts_window.h"

#include "core/command_ids.h"
#include "core/map_grid.h"
#include "core/selection.h"
#include "core/window_requests.h"
#include "res/resources.h"
#include "win/main_window.h"
#include "win/map_view_painting.h"
#include "win/tile_sheet.h"
#include "win/tool_windows.h"

WindowHandle PartsWindow = NO_WINDOW;

namespace {

// A press on a tile makes its part the current one; a press anywhere else
// picks and draws nothing.
void PickPart(WindowHandle window, int x, int y) {
    // Only pixels inside the sheet's SHEET_COLUMNS by SHEET_ROWS tiles count. With 32-pixel tiles,
    // (70, 40) picks row 1, column 2.
    if (x < 0 || y < 0 || x >= SHEET_COLUMNS * TILE_SIZE || y >= SHEET_ROWS * TILE_SIZE) {
        return;
    }
    PartSelection = {.row = y / TILE_SIZE, .column = x / TILE_SIZE};
    PaintSheet(window, 0, 0);
    PaintPartFrame(window);
}

}  // namespace

void OpenPartsWindow() {
    SetMenuItemGrayed(IDM_PARTS_WINDOW);
    const PixelRect main = WindowOuterRect(MainWindow);
    // The palette opens with its left edge on the main window's right edge and its top level with
    // the main window's top.
    OpenToolWindow(PartsWindow, PartsDialog, main.right, main.top, PartsWindowProc);
}

bool PartsWindowProc(WindowHandle window, const WindowMessage& message) {
    if (IgnoredSinceMainWindowEnded(message)) {
        return true;
    }
    switch (message.kind) {
        case MessageKind::Create:
            return true;
        case MessageKind::Paint:
            PaintSheet(window, 0, 0);
            PaintPartFrame(window);
            return true;
        case MessageKind::LeftButtonDown:
            PickPart(window, message.x, message.y);
            return true;
        case MessageKind::Close:
            SetMenuItemEnabled(IDM_PARTS_WINDOW);
            DestroyAppWindow(window);
            return true;
        default:
            return false;
    }
}

// The same corner is passed as both the first and the last cell, so the frame surrounds exactly
// one tile.
void PaintPartFrame(WindowHandle window) {
    const int x = TILE_SIZE * PartSelection.column;
    const int y = TILE_SIZE * PartSelection.row;
    PaintSelectionFrame(window, x, y, x, y);
}
