/*
 * Copies single tiles and swatches from the tile sheet. A tile code counts across the sheet row by
 * row, SHEET_COLUMNS tiles to a row. Swatches lie side by side in one strip starting at
 * SWATCH_STRIP_TOP.
 */
#include "win/sheet_pieces.h"

#include "win/tile_sheet.h"

void PaintTile(WindowHandle window, int left, int top, TileCode code) {
    PaintSheetPiece(window, left, top, TILE_SIZE, TILE_SIZE, TILE_SIZE * (code % SHEET_COLUMNS),
                    TILE_SIZE * (code / SHEET_COLUMNS));
}

void PaintSwatch(WindowHandle window, int left, int top, int slot) {
    PaintSheetPiece(window, left, top, SWATCH_SIZE, SWATCH_SIZE, SWATCH_SIZE * slot,
                    SWATCH_STRIP_TOP);
}
