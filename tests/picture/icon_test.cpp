// An icon drawn at another size as PNG: whole multiples stay crisp, other
// sizes average the area each pixel covers.
#include "picture/icon.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/png_read.h"

namespace {

// Black and white above red and blue, as 0xRRGGBB.
constexpr Colour PALETTE[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};
constexpr const char* ROWS[] = {"01", "23"};
const IconImage ICON{PALETTE, ROWS};

PngPixels Decoded(const std::optional<std::string>& png) {
    return png ? ReadPng(*png) : PngPixels{};
}

TEST(IconTest, AnIconIsDrawnAtAnySizeByTheAreaUnderEachPixel) {
    struct Case {
        int size;
        int x;
        int y;
        Colour expected;
    };
    const Colour average = RgbColour(128, 64, 128);  // of the four, rounded
    const Case cases[] = {
        {2, 1, 0, RgbColour(255, 255, 255)},
        {4, 0, 0, RgbColour(0, 0, 0)},
        {4, 1, 1, RgbColour(0, 0, 0)},
        {4, 2, 1, RgbColour(255, 255, 255)},
        {4, 1, 3, RgbColour(255, 0, 0)},
        {4, 3, 2, RgbColour(0, 0, 255)},
        {1, 0, 0, average},
        {3, 0, 0, RgbColour(0, 0, 0)},
        {3, 1, 1, average},
        {3, 1, 0, RgbColour(128, 128, 128)},
        {3, 2, 1, RgbColour(128, 128, 255)},
        {3, 2, 2, RgbColour(0, 0, 255)},
    };
    for (const Case& c : cases) {
        const PngPixels image = Decoded(IconPng(ICON, c.size));
        ASSERT_EQ(image.width, c.size);
        ASSERT_EQ(image.height, c.size);
        EXPECT_EQ(image.colours[static_cast<std::size_t>(c.y * c.size + c.x)], c.expected)
            << c.size << " at " << c.x << ", " << c.y;
    }
    EXPECT_FALSE(IconPng(ICON, 0));
    EXPECT_FALSE(IconPng(IconImage{}, 16));
}

}  // namespace
