// Dimming and framing the cells of a map picture by what changed.
#include "picture/change_picture.h"

#include <algorithm>
#include <array>

#include "picture/map_view_painting.h"

namespace {

// Each channel halved, rounded down.
Colour HalfBrightness(Colour colour) {
    // The shift moves each channel's low bit into the top of the channel below it; the mask clears
    // those bits and the top byte, so 0x00FF8001 becomes 0x007F4000.
    return colour >> 1 & 0x007F7F7F;
}

}  // namespace

int ChangeFrameWidth(int cellSize) {
    // With a cell size of 32 the frame is 2 pixels, and any size below 32 gives 1.
    return std::max(1, cellSize / 16);
}

void MarkChangedCells(PixelImage& picture, const std::vector<CellChange>& changes, int cellSize) {
    // A cell listed more than once is simply marked again.
    std::array<bool, MAP_CELL_COUNT> changed{};
    for (const CellChange& change : changes) {
        changed[CellIndex(change.column, change.row)] = true;
    }
    const int frame = ChangeFrameWidth(cellSize);
    for (int y = 0; y < picture.Height(); ++y) {
        const int row = y / cellSize;
        const int dy = y % cellSize;
        for (int x = 0; x < picture.Width(); ++x) {
            const int column = x / cellSize;
            const int dx = x % cellSize;
            // Pixels past the map's last column or row are dimmed like unchanged cells.
            if (column >= MAP_COLUMNS || row >= MAP_ROWS || !changed[CellIndex(column, row)]) {
                picture.SetPixel(x, y, HalfBrightness(picture.Pixel(x, y)));
            } else if (dx < frame || dy < frame || dx >= cellSize - frame ||
                       dy >= cellSize - frame) {
                picture.SetPixel(x, y, SELECTION_COLOUR);
            }
        }
    }
}
