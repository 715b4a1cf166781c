#include "win/overview_painting.h"

#include "core/map_grid.h"
#include "core/window_requests.h"
#include "win/overview_window.h"
#include "win/tile_sheet.h"

namespace {

// The 52 cells under the frame at the view origin: the top and bottom rows
// of the view's block, then its left and right columns between them.
void ForEachRingCell(void (*paint)(int column, int row)) {
    const int p = ViewOrigin.column;
    const int q = ViewOrigin.row;
    for (int m = p; m < p + VIEW_COLUMNS; ++m) {
        paint(m, q);
        paint(m, q + VIEW_ROWS - 1);
    }
    for (int n = q + 1; n < q + VIEW_ROWS - 1; ++n) {
        paint(p, n);
        paint(p + VIEW_COLUMNS - 1, n);
    }
}

void PaintSwatch(int column, int row, int slot) {
    PaintSheetPiece(OverviewWindow, SWATCH_SIZE * column, SWATCH_SIZE * row, SWATCH_SIZE,
                    SWATCH_SIZE, SWATCH_SIZE * slot, SWATCH_STRIP_TOP);
}

}  // namespace

void PaintOverview() {
    for (int n = 0; n < MAP_ROWS; ++n) {
        for (int m = 0; m < MAP_COLUMNS; ++m) {
            PaintOverviewCell(m, n);
        }
    }
}

void PaintOverviewCell(int column, int row) {
    PaintSwatch(column, row, MapCell(column, row));
}

void PaintOverviewFrameCell(int column, int row) {
    PaintSwatch(column, row, FRAME_SWATCH_SLOT);
}

void PaintOverviewFrame() {
    ForEachRingCell(PaintOverviewFrameCell);
}

void EraseOverviewFrame() {
    ForEachRingCell(PaintOverviewCell);
}

void RefreshOverview() {
    if (OverviewOpen) {
        PaintOverview();
        PaintOverviewFrame();
    }
}
