// A row of pieces copied at once against the same pieces copied one by one
// through the clipped copy: the same pixels and the same changed rectangle,
// whether the row lies inside the canvas or not and whatever each piece's
// place in the source.
#include "picture/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "picture/pixel_image.h"

namespace {

constexpr int CANVAS_WIDTH = 60;
constexpr int CANVAS_HEIGHT = 40;
constexpr Colour BACKGROUND = RgbColour(1, 2, 3);

// A source of 20 x 12 pixels, each of its own colour.
struct Source {
    // Each pixel gets red 10 + x and green 100 + y, so every pixel of the 20 x 12 source differs.
    // For example, (3, 5) is RgbColour(13, 105, 7), and a piece copied from the wrong place shows
    // as wrong pixels.
    Source() : image(MakePixelImage(20, 12, 0).value()) {
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                image.SetPixel(x, y,
                               RgbColour(static_cast<std::uint8_t>(10 + x),
                                         static_cast<std::uint8_t>(100 + y), 7));
            }
        }
    }
    PixelSource Pixels() const { return image.Source(); }
    PixelImage image;
};

// Rows are joined top to bottom, so two pictures of one size compare equal only when every pixel
// matches in place.
std::vector<std::uint32_t> AllPixels(const PixelImage& image) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.Height(); ++y) {
        pixels.insert(pixels.end(), image.Row(y).begin(), image.Row(y).end());
    }
    return pixels;
}

// Piece k of a row sits at left + k * width, top on the canvas and is taken from the source at
// places[k].
struct Row {
    const char* name;
    int width, height, left, top;
    std::vector<PiecePlace> places;
};

// A picture of the background and a canvas over it on which nothing is drawn yet.
struct Drawn {
    // The picture is declared before the canvas and so is built first, which gives the canvas a
    // plane that already exists.
    Drawn()
        : picture(MakePixelImage(CANVAS_WIDTH, CANVAS_HEIGHT, BACKGROUND).value()),
          canvas(picture.Plane()) {}
    PixelImage picture;
    Canvas canvas;
};

TEST(CanvasTest, RowOfPiecesDrawsAndMarksWhatItsPiecesDrawOneByOne) {
    const Row rows[] = {
        {"swatches inside both", 3, 3, 6, 9, {{0, 0}, {3, 0}, {15, 9}, {17, 0}, {6, 3}}},
        {"tiles of one block inside both", 8, 8, 0, 0, {{0, 0}, {12, 4}, {4, 2}}},
        {"pieces of five pixels", 5, 4, 40, 36, {{1, 1}, {15, 8}}},
        {"past the canvas's right edge", 4, 4, 50, 2, {{0, 0}, {4, 4}, {8, 8}}},
        {"from left of the canvas", 3, 3, -4, 2, {{0, 0}, {3, 3}, {6, 6}}},
        {"over the canvas's bottom edge", 3, 3, 10, 38, {{0, 0}, {9, 9}}},
        {"above the canvas", 3, 3, 10, -1, {{0, 0}, {9, 9}}},
        {"one piece off the source in the middle", 3, 3, 0, 0, {{0, 0}, {-9, 0}, {3, 3}}},
        {"first piece off the source", 3, 3, 0, 0, {{30, 0}, {0, 0}, {3, 3}}},
        {"last piece off the source", 3, 3, 0, 0, {{0, 0}, {3, 3}, {0, 40}}},
        {"pieces over the source's edges", 4, 4, 20, 20, {{18, 0}, {0, 10}, {-1, -2}, {5, 5}}},
        {"every piece off the source", 3, 3, 0, 0, {{-3, 0}, {0, -3}, {20, 0}}},
        {"no pieces", 3, 3, 0, 0, {}},
        {"pieces of no width", 0, 3, 0, 0, {{0, 0}, {3, 0}}},
    };
    const Source source;
    for (const Row& row : rows) {
        const int count = static_cast<int>(row.places.size());
        // Each row gets two fresh canvases over background pictures, so pixels and changed
        // rectangles from earlier rows cannot carry over.
        Drawn together;
        together.canvas.CopyPieceRow(source.Pixels(), row.width, row.height, row.left, row.top,
                                     count, [&](std::int64_t k) { return row.places[k]; });
        Drawn oneByOne;
        for (int k = 0; k < count; ++k) {
            // For the swatches row with k = 2, left is 6 + 2 * 3 = 12 and the place is (15, 9).
            // The offset is then (12 - 15, 9 - 9) = (-3, 0), and the clip rectangle is (12,
            // 9)-(15, 12).
            const int left = row.left + k * row.width;
            const PiecePlace place = row.places[k];
            oneByOne.canvas.Copy(source.Pixels(), left - place.x, row.top - place.y,
                                 {left, row.top, left + row.width, row.top + row.height});
        }
        EXPECT_EQ(AllPixels(together.picture), AllPixels(oneByOne.picture)) << row.name;
        // The rectangles are compared field by field, and both are printed when they differ.
        const PixelRect expected = oneByOne.canvas.Changed();
        const PixelRect changed = together.canvas.Changed();
        EXPECT_TRUE(changed.left == expected.left && changed.top == expected.top &&
                    changed.right == expected.right && changed.bottom == expected.bottom)
            << row.name << ": changed (" << changed.left << ", " << changed.top << ")-("
            << changed.right << ", " << changed.bottom << "), one by one (" << expected.left << ", "
            << expected.top << ")-(" << expected.right << ", " << expected.bottom << ")";
    }
}

// A sheet that is gone, and a canvas with nothing to draw on.
TEST(CanvasTest, RowDrawsNothingFromNoSourceOrOntoNoCanvas) {
    // The empty PixelSource asks for four pieces, yet the picture must keep its pixels and the
    // changed rectangle must keep a right edge of 0.
    Drawn drawn;
    const std::vector<std::uint32_t> before = AllPixels(drawn.picture);
    drawn.canvas.CopyPieceRow(PixelSource{}, 3, 3, 0, 0, 4, [](std::int64_t k) {
        return PiecePlace{static_cast<int>(k), 0};
    });
    EXPECT_EQ(AllPixels(drawn.picture), before);
    EXPECT_EQ(drawn.canvas.Changed().right, 0);

    const Source source;
    // A default Canvas has no plane under it, so the copy must change nothing.
    Canvas nothing;
    nothing.CopyPieceRow(source.Pixels(), 3, 3, 0, 0, 4, [](std::int64_t) { return PiecePlace{}; });
    EXPECT_EQ(nothing.Changed().right, 0);
}

}  // namespace
