// The changes picked out on a picture's pixels alone: every pixel of
// pictures of random pixels, at the tiles' and the overview's cell sizes,
// against what each pixel must become.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "picture/change_picture.h"
#include "picture/map_view_painting.h"
#include "picture/tile_sheet.h"
#include "tests/picture/random_picture.h"

namespace {

// The first pixel that is not what it must be, or nothing.
std::string WrongPixel(const PixelImage& before, const PixelImage& after,
                       const std::set<std::pair<int, int>>& changed, int cellSize, int frame) {
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            const int dx = x % cellSize;
            const int dy = y % cellSize;
            const Colour old = before.Pixel(x, y);
            Colour expected = RgbColour(static_cast<std::uint8_t>(RedOf(old) / 2),
                                        static_cast<std::uint8_t>(GreenOf(old) / 2),
                                        static_cast<std::uint8_t>(BlueOf(old) / 2));
            if (changed.count({x / cellSize, y / cellSize}) > 0) {
                const bool onFrame = dx < frame || dy < frame || cellSize - 1 - dx < frame ||
                                     cellSize - 1 - dy < frame;
                expected = onFrame ? SELECTION_COLOUR : old;
            }
            if (after.Pixel(x, y) != expected) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "";
}

TEST(ChangePictureTest, UnchangedCellsAtHalfBrightnessChangedOnesFramed) {
    std::mt19937 random(1921);
    struct Case {
        int cellSize;
        int frame;
    };
    for (const Case c : {Case{3, 1}, Case{TILE_SIZE, 2}}) {
        EXPECT_EQ(ChangeFrameWidth(c.cellSize), c.frame);
        const PixelImage before =
            RandomPicture(MAP_COLUMNS * c.cellSize, MAP_ROWS * c.cellSize, random);
        // Corners and edges of the map, a block, and a lone cell.
        std::vector<CellChange> changes = {{0, 0, 0, 1},    {179, 0, 0, 1}, {0, 29, 0, 1},
                                           {179, 29, 0, 1}, {50, 10, 0, 1}, {51, 10, 0, 1},
                                           {50, 11, 0, 1},  {51, 11, 0, 1}, {120, 17, 0, 1}};
        std::set<std::pair<int, int>> changed;
        for (const CellChange& change : changes) {
            changed.insert({change.column, change.row});
        }
        PixelImage after = before;
        MarkChangedCells(after, changes, c.cellSize);
        EXPECT_EQ(WrongPixel(before, after, changed, c.cellSize, c.frame), "") << c.cellSize;

        PixelImage nothingChanged = before;
        MarkChangedCells(nothingChanged, {}, c.cellSize);
        EXPECT_EQ(WrongPixel(before, nothingChanged, {}, c.cellSize, c.frame), "") << c.cellSize;
    }
}

}  // namespace
