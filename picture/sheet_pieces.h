// The two pieces every view copies from the sheet: the 32 x 32 tile of a code
// and the 3 x 3 swatch of a slot (a code, or the frame swatch's slot). In line,
// as a repaint makes thousands of them; a whole row of cells goes at once, so
// that the row is checked against the canvas once, not piece by piece.
#pragma once

#include <cstdint>

#include "core/map_grid.h"
#include "picture/canvas.h"
#include "picture/tile_sheet.h"

// Where the tile of code and the swatch of slot lie in the sheet.
inline PiecePlace TilePlace(TileCode code) {
    return {TILE_SIZE * (code % SHEET_COLUMNS), TILE_SIZE * (code / SHEET_COLUMNS)};
}

inline PiecePlace SwatchPlace(int slot) {
    return {SWATCH_SIZE * slot, SWATCH_STRIP_TOP};
}

// The tiles of count cells side by side, the first with its top-left pixel
// at (left, top); cell k shows the tile of codeOf(k).
template <typename CodeOf>
inline void PaintTileRow(Canvas& canvas, const PixelSource& sheet, int left, int top, int count,
                         CodeOf codeOf) {
    canvas.CopyPieceRow(sheet, TILE_SIZE, TILE_SIZE, left, top, count,
                        [&](std::int64_t k) { return TilePlace(codeOf(k)); });
}

// The same with swatches: cell k shows the swatch of slot slotOf(k).
template <typename SlotOf>
inline void PaintSwatchRow(Canvas& canvas, const PixelSource& sheet, int left, int top, int count,
                           SlotOf slotOf) {
    canvas.CopyPieceRow(sheet, SWATCH_SIZE, SWATCH_SIZE, left, top, count,
                        [&](std::int64_t k) { return SwatchPlace(slotOf(k)); });
}

// The swatch of slot with its top-left pixel at (left, top).
inline void PaintSwatch(Canvas& canvas, const PixelSource& sheet, int left, int top, int slot) {
    const PiecePlace place = SwatchPlace(slot);
    PaintSheetPiece(canvas, sheet, left, top, SWATCH_SIZE, SWATCH_SIZE, place.x, place.y);
}
