#include "win/overview_painting.h"

#include "core/map_grid.h"
#include "core/window_requests.h"
#include "win/map_picture.h"
#include "win/overview_window.h"
#include "win/sheet_pieces.h"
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

void PaintCellSwatch(int column, int row, int slot) {
    PaintSwatch(OverviewWindow, SWATCH_SIZE * column, SWATCH_SIZE * row, slot);
}

}  // namespace

void PaintOverview() {
    PaintMapPicture(OverviewWindow, MapPictureKind::Swatches);
}

void PaintOverviewCell(int column, int row) {
    PaintCellSwatch(column, row, MapCell(column, row));
}

void PaintOverviewFrameCell(int column, int row) {
    PaintCellSwatch(column, row, FRAME_SWATCH_SLOT);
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
