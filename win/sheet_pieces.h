// The two pieces every view copies from the sheet: the 32 x 32 tile of a code
// and the 3 x 3 swatch of a slot (a code, or the frame swatch's slot). In line,
// as a repaint makes thousands of them.
#pragma once

#include "core/map_grid.h"
#include "platform/canvas.h"
#include "win/tile_sheet.h"

// The tile of code with its top-left pixel at (left, top).
inline void PaintTile(Canvas& canvas, const PixelSource& sheet, int left, int top, TileCode code) {
    PaintSheetPiece(canvas, sheet, left, top, TILE_SIZE, TILE_SIZE,
                    TILE_SIZE * (code % SHEET_COLUMNS), TILE_SIZE * (code / SHEET_COLUMNS));
}

// The swatch of slot with its top-left pixel at (left, top).
inline void PaintSwatch(Canvas& canvas, const PixelSource& sheet, int left, int top, int slot) {
    PaintSheetPiece(canvas, sheet, left, top, SWATCH_SIZE, SWATCH_SIZE, SWATCH_SIZE * slot,
                    SWATCH_STRIP_TOP);
}
