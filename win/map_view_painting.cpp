// The main view's cells and selection frames.
#include "win/map_view_painting.h"

#include <cstdint>

#include "win/sheet_pieces.h"

namespace {

// The thickness, in pixels, of each of the four bars that make up a selection frame.
constexpr int FRAME_WIDTH = 4;

}  // namespace

// Negative pixels are rejected before dividing, because integer division rounds toward zero and x
// = -5 would otherwise give column 0. Otherwise the cell is the pixel divided by TILE_SIZE: with
// 32-pixel tiles, (70, 40) gives column 2, row 1. Pixels at or beyond the view's width or height,
// such as those over the scroll bars, give no cell.
std::optional<CellPosition> ViewCellAt(int x, int y) {
    if (x < 0 || y < 0) {
        return std::nullopt;
    }
    const CellPosition cell{x / TILE_SIZE, y / TILE_SIZE};
    if (cell.column >= VIEW_COLUMNS || cell.row >= VIEW_ROWS) {
        return std::nullopt;
    }
    return cell;
}

// View row i, column j shows map cell (origin.column + j, origin.row + i). PaintTileRow asks the
// lambda for each column's code.
void PaintMapView(Canvas& canvas, const PixelSource& sheet, const Editor& editor) {
    for (int i = 0; i < VIEW_ROWS; ++i) {
        PaintTileRow(canvas, sheet, 0, TILE_SIZE * i, VIEW_COLUMNS, [&](std::int64_t j) {
            return MapCell(editor.map, editor.origin.column + static_cast<int>(j),
                           editor.origin.row + i);
        });
    }
}

// right and bottom are the top-left corners of the last cell, so the outer edge lies one TILE_SIZE
// further on. The four fills are the top, bottom, left and right bars, each FRAME_WIDTH thick, and
// they overlap at the corners. For one cell at (64, 32) with 32-pixel tiles, the outer corner is
// (96, 64) and the top bar covers y 32 to 36.
void PaintSelectionFrame(Canvas& canvas, int left, int top, int right, int bottom) {
    const int outerRight = right + TILE_SIZE;
    const int outerBottom = bottom + TILE_SIZE;
    canvas.Fill({left, top, outerRight, top + FRAME_WIDTH}, SELECTION_COLOUR);
    canvas.Fill({left, outerBottom - FRAME_WIDTH, outerRight, outerBottom}, SELECTION_COLOUR);
    canvas.Fill({left, top, left + FRAME_WIDTH, outerBottom}, SELECTION_COLOUR);
    canvas.Fill({outerRight - FRAME_WIDTH, top, outerRight, outerBottom}, SELECTION_COLOUR);
}

// The cursor is in view cells, so it is only scaled to pixels and not shifted by the view origin.
void PaintCellFrame(Canvas& canvas, const Editor& editor) {
    const int x = TILE_SIZE * editor.cursor.column;
    const int y = TILE_SIZE * editor.cursor.row;
    PaintSelectionFrame(canvas, x, y, x, y);
}

void PaintRangeFrame(Canvas& canvas, const Editor& editor) {
    const CellRange range = NormalisedRange(editor);
    PaintSelectionFrame(canvas, TILE_SIZE * range.left, TILE_SIZE * range.top,
                        TILE_SIZE * range.right, TILE_SIZE * range.bottom);
}

// The map is painted first because its tiles would cover a frame drawn before them. EDIT_CELL gets
// a one-cell frame, dragging and range selection get a block frame, and any other mode gets no
// frame.
void PaintShownView(Canvas& canvas, const PixelSource& sheet, const Editor& editor) {
    PaintMapView(canvas, sheet, editor);
    if (editor.mode == EDIT_CELL) {
        PaintCellFrame(canvas, editor);
    } else if (editor.mode == EDIT_DRAGGING || editor.mode == EDIT_RANGE) {
        PaintRangeFrame(canvas, editor);
    }
}
