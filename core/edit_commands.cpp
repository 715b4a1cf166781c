#include "core/edit_commands.h"

#include "core/map_grid.h"
#include "core/selection.h"
#include "core/window_requests.h"

namespace {

// The overview draws its frame of the view over the view's outer ring; a cell
// there is left alone so that the frame stays whole.
bool InsideOverviewRing(int viewColumn, int viewRow) {
    return viewColumn >= 1 && viewColumn <= VIEW_COLUMNS - 2 && viewRow >= 1 &&
           viewRow <= VIEW_ROWS - 2;
}

void StoreInView(int viewColumn, int viewRow, TileCode code) {
    const int column = ViewOrigin.column + viewColumn;
    const int row = ViewOrigin.row + viewRow;
    MapCell(column, row) = code;
    if (OverviewOpen && InsideOverviewRing(viewColumn, viewRow)) {
        PaintOverviewCell(column, row);
    }
}

}  // namespace

void PutCurrentPart() {
    const int column = ViewOrigin.column + CellCursor.column;
    const int row = ViewOrigin.row + CellCursor.row;
    MapCell(column, row) = CurrentPartCode();
    PaintMapView();
    PaintCellFrame();
    if (OverviewOpen && InsideOverviewRing(CellCursor.column, CellCursor.row)) {
        PaintOverviewCell(column, row);
    }
}

void FillSelection() {
    if (EditState == EDIT_CELL) {
        PutCurrentPart();
        return;
    }
    if (EditState != EDIT_RANGE) {
        return;
    }
    const TileCode code = CurrentPartCode();
    const CellRange range = NormalisedRange();
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column) {
            StoreInView(column, row, code);
        }
    }
    PaintMapView();
    PaintRangeFrame();
}

void CopySelection() {
    CellRange range{};
    if (EditState == EDIT_CELL) {
        range = {CellCursor.column, CellCursor.row, CellCursor.column, CellCursor.row};
    } else if (EditState == EDIT_RANGE) {
        range = NormalisedRange();
    } else {
        return;
    }
    TileClipboard.width = range.right - range.left + 1;
    TileClipboard.height = range.bottom - range.top + 1;
    for (int i = 0; i < TileClipboard.height; ++i) {
        for (int j = 0; j < TileClipboard.width; ++j) {
            TileClipboard.cells[static_cast<std::size_t>(j * CLIPBOARD_COLUMN_STRIDE + i)] =
                MapCell(ViewOrigin.column + range.left + j, ViewOrigin.row + range.top + i);
        }
    }
}

void PasteClipboard() {
    CellPosition anchor{};
    if (EditState == EDIT_CELL) {
        anchor = CellCursor;
    } else if (EditState == EDIT_RANGE) {
        const CellRange range = NormalisedRange();
        anchor = {range.left, range.top};
    } else {
        return;
    }
    for (int i = 0; i < TileClipboard.height; ++i) {
        for (int j = 0; j < TileClipboard.width; ++j) {
            const int column = ViewOrigin.column + anchor.column + j;
            const int row = ViewOrigin.row + anchor.row + i;
            if (column < MAP_COLUMNS && row < MAP_ROWS) {
                MapCell(column, row) =
                    TileClipboard.cells[static_cast<std::size_t>(j * CLIPBOARD_COLUMN_STRIDE + i)];
            }
        }
    }
    PaintMapView();
    if (EditState == EDIT_CELL) {
        PaintCellFrame();
    } else {
        PaintRangeFrame();
    }
    RefreshOverview();
}
