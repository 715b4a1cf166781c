// The tile sheet made from bytes, and its pieces copied onto a picture:
// each copy writes exactly its own pixels wherever the picture's and the
// sheet's edges cut it.
#include "picture/tile_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "tests/support/bmp_file.h"

namespace {

class SheetDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SheetReading reading = MakeTileSheet(BuildBmp(SHEET));
        ASSERT_TRUE(reading.sheet);
        sheet = std::move(*reading.sheet);
        canvas.Fill({0, 0, 100, 60}, BACKGROUND);
    }

    // Each picture pixel is the sheet pixel at its offset (white beyond the
    // sheet's right and bottom edges), or the background.
    int WrongPixels(int offsetX, int offsetY, const PixelRect& drawn) const {
        int wrong = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 100; ++x) {
                const bool inside =
                    x >= drawn.left && x < drawn.right && y >= drawn.top && y < drawn.bottom;
                const bool onSheet = x + offsetX < SHEET.width && y + offsetY < SHEET.height;
                const Colour expected = !inside   ? BACKGROUND
                                        : onSheet ? ExpectedColour(SHEET, x + offsetX, y + offsetY)
                                                  : BLANK_SHEET_COLOUR;
                wrong += canvas.Pixel(x, y) != expected ? 1 : 0;
            }
        }
        return wrong;
    }

    static constexpr BmpShape SHEET{.bitCount = 24, .width = 80, .height = 50};
    static constexpr Colour BACKGROUND = RgbColour(1, 2, 3);
    PixelImage sheet;
    PixelImage picture = MakePixelImage(100, 60, 0).value();
    Canvas canvas{picture.Plane()};
};

TEST_F(SheetDrawingTest, PieceWritesOnlyItsRectangle) {
    PaintSheetPiece(canvas, sheet.Source(), 10, 20, 7, 5, 30, 40);
    EXPECT_EQ(WrongPixels(20, 20, {10, 20, 17, 25}), 0);
}

// Rows of one to four pixels, of whole 32-byte blocks up to a tile's width,
// and of any other length are copied each their own way; each kind is drawn
// whole and cut by the picture's edges and by the sheet's.
TEST_F(SheetDrawingTest, PiecesOfEveryRowLengthWriteExactlyTheirPixelsWhereverTheyAreCut) {
    struct Piece {
        int left, top, width, height, sheetX, sheetY;
        PixelRect drawn;
    };
    const Piece pieces[] = {
        {10, 20, 1, 3, 30, 40, {10, 20, 11, 23}},
        {10, 20, 2, 3, 30, 40, {10, 20, 12, 23}},
        {10, 20, 3, 3, 30, 40, {10, 20, 13, 23}},
        {10, 20, 4, 30, 30, 10, {10, 20, 14, 50}},
        {10, 20, 5, 3, 30, 40, {10, 20, 15, 23}},
        {10, 20, 8, 8, 30, 40, {10, 20, 18, 28}},
        {10, 20, 12, 8, 30, 40, {10, 20, 22, 28}},
        {10, 20, 32, 32, 30, 10, {10, 20, 42, 52}},
        {10, 20, 33, 8, 30, 10, {10, 20, 43, 28}},
        {-2, 20, 3, 3, 30, 40, {0, 20, 1, 23}},     // by the picture's left edge
        {98, 58, 4, 4, 30, 40, {98, 58, 100, 60}},  // by its right and bottom edges
        {92, 5, 32, 32, 0, 0, {92, 5, 100, 37}},    // a tile down to one block
        {80, 5, 32, 32, 0, 0, {80, 5, 100, 37}},    // a tile down to 20 pixels
        {10, 20, 4, 5, 78, 47, {10, 20, 14, 25}},   // over the sheet's right and bottom edges
        {10, 20, 3, 3, -1, -1, {11, 21, 13, 23}},   // by its left and top edges
    };
    for (const Piece& piece : pieces) {
        canvas.Fill({0, 0, 100, 60}, BACKGROUND);
        PaintSheetPiece(canvas, sheet.Source(), piece.left, piece.top, piece.width, piece.height,
                        piece.sheetX, piece.sheetY);
        EXPECT_EQ(WrongPixels(piece.sheetX - piece.left, piece.sheetY - piece.top, piece.drawn), 0)
            << piece.width << " x " << piece.height << " at (" << piece.left << ", " << piece.top
            << ")";
    }
}

TEST_F(SheetDrawingTest, WholeSheetIsCutOffByThePictureEdges) {
    PaintSheet(canvas, sheet.Source(), 30, 15);
    EXPECT_EQ(WrongPixels(-30, -15, {30, 15, 100, 60}), 0);
}

// Tool windows may still paint after the main window has let the sheet go.
TEST_F(SheetDrawingTest, NothingIsDrawnFromASheetWithoutPixels) {
    const PixelImage gone;
    PaintSheet(canvas, gone.Source(), 0, 0);
    PaintSheetPiece(canvas, gone.Source(), 0, 0, 32, 32, 0, 0);
    EXPECT_EQ(WrongPixels(0, 0, {0, 0, 0, 0}), 0);
}

// A sheet smaller than the views need shows white beyond its edges; a
// larger one is kept whole.
TEST(TileSheetTest, ASmallSheetIsPaddedWhiteAndALargeOneKeptWhole) {
    struct Case {
        BmpShape shape;
        int width;
        int height;
    };
    const Case cases[] = {
        {{.bitCount = 8, .width = 37, .height = 11}, SHEET_WIDTH, SHEET_HEIGHT},
        {{.bitCount = 24, .width = 400, .height = 20}, 400, SHEET_HEIGHT},
        {{.bitCount = 24, .width = 330, .height = -240}, 330, 240},
    };
    for (const Case& c : cases) {
        const SheetReading reading = MakeTileSheet(BuildBmp(c.shape));
        ASSERT_TRUE(reading.sheet) << c.shape.width;
        const PixelImage& sheet = *reading.sheet;
        EXPECT_EQ(sheet.Width(), c.width);
        EXPECT_EQ(sheet.Height(), c.height);
        const int rows = std::abs(c.shape.height);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const bool inFile = x < c.shape.width && y < rows;
                wrong += sheet.Pixel(x, y) !=
                         (inFile ? ExpectedColour(c.shape, x, y) : BLANK_SHEET_COLOUR);
            }
        }
        EXPECT_EQ(wrong, 0) << c.shape.width;
    }
}

// Refused bytes make no sheet and say why.
TEST(TileSheetTest, RefusedBytesMakeNoSheet) {
    const SheetReading reading =
        MakeTileSheet(WithField(BuildBmp({.bitCount = 8, .width = 37, .height = 11}), 30, 1));
    EXPECT_FALSE(reading.sheet);
    EXPECT_EQ(reading.problem, BmpProblem::Compressed);
}

}  // namespace
