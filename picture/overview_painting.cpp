// The overview's cells and its frame of the main view.
#include "picture/overview_painting.h"

#include "picture/map_picture.h"
#include "picture/map_view_painting.h"
#include "picture/sheet_pieces.h"
#include "picture/tile_sheet.h"

namespace {

// The 52 cells under the frame at the origin: the top and bottom rows of the
// view's block, then its left and right columns between them.
template <typename PaintCell>
void ForEachRingCell(CellPosition origin, PaintCell paint) {
    // The top and bottom rows give 2 x 18 cells, and the sides give 2 x 8 more (rows q + 1 to q +
    // 8), for 52 in all; each corner is visited once.
    const int p = origin.column;
    const int q = origin.row;
    for (int m = p; m < p + VIEW_COLUMNS; ++m) {
        paint(m, q);
        paint(m, q + VIEW_ROWS - 1);
    }
    for (int n = q + 1; n < q + VIEW_ROWS - 1; ++n) {
        paint(p, n);
        paint(p + VIEW_COLUMNS - 1, n);
    }
}

}  // namespace

namespace {

void PaintConflictMark(Canvas& canvas, CellPosition cell) {
    const int x = SWATCH_SIZE * cell.column;
    const int y = SWATCH_SIZE * cell.row;
    // The whole 3 x 3 swatch is black, then its centre pixel is overwritten in the conflict
    // colour.
    canvas.Fill({x, y, x + SWATCH_SIZE, y + SWATCH_SIZE}, CONFLICT_EDGE_COLOUR);
    canvas.Fill({x + 1, y + 1, x + SWATCH_SIZE - 1, y + SWATCH_SIZE - 1}, CONFLICT_COLOUR);
}

}  // namespace

void PaintShownOverview(Canvas& canvas, const PixelSource& sheet, const Editor& editor) {
    // The order is cells, then marks over them, then the frame over both, so a mark on the ring
    // stays hidden until the frame is erased.
    PaintWholeMap(canvas, sheet, editor.map, MapPictureKind::Swatches);
    for (const CellConflict& conflict : editor.conflicts.All()) {
        PaintConflictMark(canvas, {conflict.column, conflict.row});
    }
    PaintOverviewFrame(canvas, sheet, editor.origin);
}

void PaintOverviewCell(Canvas& canvas, const PixelSource& sheet, const Editor& editor,
                       CellPosition cell) {
    // A conflict cell gets its mark instead of its swatch, so erasing the frame brings the mark
    // back.
    if (editor.conflicts.At(cell) != nullptr) {
        PaintConflictMark(canvas, cell);
        return;
    }
    PaintSwatch(canvas, sheet, SWATCH_SIZE * cell.column, SWATCH_SIZE * cell.row,
                MapCell(editor.map, cell.column, cell.row));
}

void PaintOverviewFrame(Canvas& canvas, const PixelSource& sheet, CellPosition origin) {
    ForEachRingCell(origin, [&](int column, int row) {
        PaintSwatch(canvas, sheet, SWATCH_SIZE * column, SWATCH_SIZE * row, FRAME_SWATCH_SLOT);
    });
}

void EraseOverviewFrame(Canvas& canvas, const PixelSource& sheet, const Editor& editor) {
    ForEachRingCell(editor.origin, [&](int column, int row) {
        // Each ring cell is repainted as it looked before the frame was drawn; this must run while
        // editor.origin still matches the origin the frame was painted at.
        PaintOverviewCell(canvas, sheet, editor, {column, row});
    });
}
