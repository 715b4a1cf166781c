#include "win/map_view_painting.h"

#include "core/command_ids.h"
#include "core/map_grid.h"
#include "core/selection.h"
#include "core/window_requests.h"
#include "platform/drawing.h"
#include "win/main_window.h"
#include "win/sheet_pieces.h"

namespace {

constexpr int FRAME_WIDTH = 4;

}  // namespace

void PaintMapView() {
    for (int i = 0; i < VIEW_ROWS; ++i) {
        for (int j = 0; j < VIEW_COLUMNS; ++j) {
            const TileCode code = MapCell(ViewOrigin.column + j, ViewOrigin.row + i);
            PaintTile(MainWindow, TILE_SIZE * j, TILE_SIZE * i, code);
        }
    }
}

void PaintSelectionFrame(WindowHandle window, int left, int top, int right, int bottom) {
    const int outerRight = right + TILE_SIZE;
    const int outerBottom = bottom + TILE_SIZE;
    FillSolidRect(window, {left, top, outerRight, top + FRAME_WIDTH}, SELECTION_COLOUR);
    FillSolidRect(window, {left, outerBottom - FRAME_WIDTH, outerRight, outerBottom},
                  SELECTION_COLOUR);
    FillSolidRect(window, {left, top, left + FRAME_WIDTH, outerBottom}, SELECTION_COLOUR);
    FillSolidRect(window, {outerRight - FRAME_WIDTH, top, outerRight, outerBottom},
                  SELECTION_COLOUR);
}

void PaintCellFrame() {
    const int x = TILE_SIZE * CellCursor.column;
    const int y = TILE_SIZE * CellCursor.row;
    PaintSelectionFrame(MainWindow, x, y, x, y);
    for (const int id : EDIT_ITEM_IDS) {
        SetMenuItemEnabled(id);
    }
}

void PaintRangeFrame() {
    const CellRange range = NormalisedRange();
    PaintSelectionFrame(MainWindow, TILE_SIZE * range.left, TILE_SIZE * range.top,
                        TILE_SIZE * range.right, TILE_SIZE * range.bottom);
}

void PaintMapViewWithFrame() {
    PaintMapView();
    if (EditState == EDIT_CELL) {
        PaintCellFrame();
    } else if (EditState == EDIT_DRAGGING || EditState == EDIT_RANGE) {
        PaintRangeFrame();
    }
}
