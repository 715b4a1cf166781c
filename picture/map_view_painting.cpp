// The main view's cells and selection frames.
#include "picture/map_view_painting.h"

#include <cstdint>

#include "picture/sheet_pieces.h"
#include "picture/tile_sheet.h"

namespace {

// Width in pixels of every selection frame, drawn on the inner edge of the cells it surrounds.
constexpr int FRAME_WIDTH = 4;

}  // namespace

std::optional<CellPosition> ViewCellAt(int x, int y) {
    // This test is needed because integer division rounds toward zero, so x = -5 would otherwise
    // land in column 0.
    if (x < 0 || y < 0) {
        return std::nullopt;
    }
    // With 32-pixel tiles, pixel (100, 40) gives cell (3, 1); pixels past the 18 x 10 block give
    // nothing.
    const CellPosition cell{x / TILE_SIZE, y / TILE_SIZE};
    if (cell.column >= VIEW_COLUMNS || cell.row >= VIEW_ROWS) {
        return std::nullopt;
    }
    return cell;
}

namespace {

// A ring width pixels wide on the inner edge of rect.
void PaintRing(Canvas& canvas, const PixelRect& rect, Colour colour, int width) {
    // The top and bottom strips span the full width, and the side strips overlap them at the
    // corners.
    canvas.Fill({rect.left, rect.top, rect.right, rect.top + width}, colour);
    canvas.Fill({rect.left, rect.bottom - width, rect.right, rect.bottom}, colour);
    canvas.Fill({rect.left, rect.top, rect.left + width, rect.bottom}, colour);
    canvas.Fill({rect.right - width, rect.top, rect.right, rect.bottom}, colour);
}

void PaintConflictFrames(Canvas& canvas, const Editor& editor) {
    for (const CellConflict& cell : editor.conflicts.All()) {
        // Conflicts are kept in map cells, so the view origin is subtracted; conflicts outside the
        // view are skipped.
        const int column = cell.column - editor.origin.column;
        const int row = cell.row - editor.origin.row;
        if (column < 0 || column >= VIEW_COLUMNS || row < 0 || row >= VIEW_ROWS) {
            continue;
        }
        const int x = TILE_SIZE * column;
        const int y = TILE_SIZE * row;
        const int edge = CONFLICT_EDGE_WIDTH;
        // There are two nested rings: a black outer edge 2 pixels wide, then a ring of the
        // conflict colour 2 pixels wide inside it, filling the 4-pixel frame.
        PaintRing(canvas, {x, y, x + TILE_SIZE, y + TILE_SIZE}, CONFLICT_EDGE_COLOUR, edge);
        PaintRing(canvas, {x + edge, y + edge, x + TILE_SIZE - edge, y + TILE_SIZE - edge},
                  CONFLICT_COLOUR, CONFLICT_FRAME_WIDTH - edge);
    }
}

}  // namespace

void PaintMapView(Canvas& canvas, const PixelSource& sheet, const Editor& editor) {
    for (int i = 0; i < VIEW_ROWS; ++i) {
        // View column j maps to map column origin.column + j in the same view row.
        PaintTileRow(canvas, sheet, 0, TILE_SIZE * i, VIEW_COLUMNS, [&](std::int64_t j) {
            return MapCell(editor.map, editor.origin.column + static_cast<int>(j),
                           editor.origin.row + i);
        });
    }
    // Conflict frames are painted after the cells, because painting a cell covers whatever frame
    // was there.
    PaintConflictFrames(canvas, editor);
}

void PaintSelectionFrame(Canvas& canvas, int left, int top, int right, int bottom) {
    // The right and bottom arguments are the last cell's top-left corner, so a tile is added: the
    // cell at (64, 32) gives the rectangle 64..96 by 32..64.
    PaintRing(canvas, {left, top, right + TILE_SIZE, bottom + TILE_SIZE}, SELECTION_COLOUR,
              FRAME_WIDTH);
}

void PaintCellFrame(Canvas& canvas, const Editor& editor) {
    const int x = TILE_SIZE * editor.cursor.column;
    const int y = TILE_SIZE * editor.cursor.row;
    // Passing the same corner twice gives a frame around one cell.
    PaintSelectionFrame(canvas, x, y, x, y);
}

void PaintRangeFrame(Canvas& canvas, const Editor& editor) {
    const CellRange range = NormalisedRange(editor);
    // The range's corner cells are converted to the pixel corners of their tiles.
    PaintSelectionFrame(canvas, TILE_SIZE * range.left, TILE_SIZE * range.top,
                        TILE_SIZE * range.right, TILE_SIZE * range.bottom);
}

void PaintShownView(Canvas& canvas, const PixelSource& sheet, const Editor& editor) {
    PaintMapView(canvas, sheet, editor);
    // The frame is drawn after the cells and conflict frames, so it lies on top; other modes get
    // no frame.
    if (editor.mode == EDIT_CELL) {
        PaintCellFrame(canvas, editor);
    } else if (editor.mode == EDIT_DRAGGING || editor.mode == EDIT_RANGE) {
        PaintRangeFrame(canvas, editor);
    }
}
