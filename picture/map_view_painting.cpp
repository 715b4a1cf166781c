// The main view's cells and selection frames.
#include "picture/map_view_painting.h"

#include <cstdint>

#include "picture/sheet_pieces.h"
#include "picture/tile_sheet.h"

namespace {

constexpr int FRAME_WIDTH = 4;
constexpr int CONFLICT_FRAME_WIDTH = 2;

}  // namespace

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

void PaintMapView(Canvas& canvas, const PixelSource& sheet, const Editor& editor) {
    for (int i = 0; i < VIEW_ROWS; ++i) {
        PaintTileRow(canvas, sheet, 0, TILE_SIZE * i, VIEW_COLUMNS, [&](std::int64_t j) {
            return MapCell(editor.map, editor.origin.column + static_cast<int>(j),
                           editor.origin.row + i);
        });
    }
}

namespace {

void PaintBlockFrame(Canvas& canvas, int left, int top, int right, int bottom, Colour colour,
                     int width) {
    const int outerRight = right + TILE_SIZE;
    const int outerBottom = bottom + TILE_SIZE;
    canvas.Fill({left, top, outerRight, top + width}, colour);
    canvas.Fill({left, outerBottom - width, outerRight, outerBottom}, colour);
    canvas.Fill({left, top, left + width, outerBottom}, colour);
    canvas.Fill({outerRight - width, top, outerRight, outerBottom}, colour);
}

}  // namespace

void PaintSelectionFrame(Canvas& canvas, int left, int top, int right, int bottom) {
    PaintBlockFrame(canvas, left, top, right, bottom, SELECTION_COLOUR, FRAME_WIDTH);
}

void PaintConflictFrames(Canvas& canvas, CellPosition origin,
                         std::span<const CellConflict> conflicts) {
    for (const CellConflict& cell : conflicts) {
        const int column = cell.column - origin.column;
        const int row = cell.row - origin.row;
        if (column >= 0 && column < VIEW_COLUMNS && row >= 0 && row < VIEW_ROWS) {
            PaintBlockFrame(canvas, TILE_SIZE * column, TILE_SIZE * row, TILE_SIZE * column,
                            TILE_SIZE * row, CONFLICT_COLOUR, CONFLICT_FRAME_WIDTH);
        }
    }
}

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

void PaintShownView(Canvas& canvas, const PixelSource& sheet, const Editor& editor) {
    PaintMapView(canvas, sheet, editor);
    if (editor.mode == EDIT_CELL) {
        PaintCellFrame(canvas, editor);
    } else if (editor.mode == EDIT_DRAGGING || editor.mode == EDIT_RANGE) {
        PaintRangeFrame(canvas, editor);
    }
}
