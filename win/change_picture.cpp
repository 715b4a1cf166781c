/*
 * Darkens a map picture everywhere except the changed cells, and draws a frame in the selection
 * colour just inside each changed cell, with a frame width that grows with the cell size.
 */
#include "win/change_picture.h"

#include <algorithm>
#include <array>

#include "win/map_view_painting.h"

namespace {

Colour HalfBrightness(Colour colour) {
    // Shifting right one bit and masking drops the bit each byte would pass to the byte below it,
    // so 0x00FF8040 becomes 0x007F4020.
    return colour >> 1 & 0x007F7F7F;
}

}  // namespace

int ChangeFrameWidth(int cellSize) {
    // A 32-pixel cell gets a 2-pixel frame, and any cell under 32 pixels gets a 1-pixel frame.
    return std::max(1, cellSize / 16);
}

void MarkChangedCells(PixelImage& picture, const std::vector<CellChange>& changes, int cellSize) {
    std::array<bool, MAP_CELL_COUNT> changed{};
    for (const CellChange& change : changes) {
        changed[CellIndex(change.column, change.row)] = true;
    }
    const int frame = ChangeFrameWidth(cellSize);
    for (int y = 0; y < picture.height; ++y) {
        const int row = y / cellSize;
        const int dy = y % cellSize;
        for (int x = 0; x < picture.width; ++x) {
            const int column = x / cellSize;
            const int dx = x % cellSize;
            // Pixels past the map's last column or row are darkened like unchanged cells.
            if (column >= MAP_COLUMNS || row >= MAP_ROWS || !changed[CellIndex(column, row)]) {
                picture.SetColour(x, y, HalfBrightness(picture.ColourAt(x, y)));
            } else if (dx < frame || dy < frame || dx >= cellSize - frame ||
                       dy >= cellSize - frame) {
                picture.SetColour(x, y, SELECTION_COLOUR);
            }
        }
    }
}
