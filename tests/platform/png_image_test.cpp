// An icon drawn at another size as PNG: whole multiples stay crisp, other
// sizes average the area each pixel covers.
#include "platform/png_image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <string>

namespace {

// Black and white above red and blue, as 0xRRGGBB.
constexpr Colour PALETTE[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};
constexpr const char* ROWS[] = {"01", "23"};
const IconImage ICON{PALETTE, ROWS};

QImage Decoded(const std::optional<std::string>& png) {
    QImage image;
    if (png) {
        image.loadFromData(reinterpret_cast<const uchar*>(png->data()),
                           static_cast<int>(png->size()), "PNG");
    }
    return image;
}

TEST(PngImageTest, AnIconIsDrawnAtAnySizeByTheAreaUnderEachPixel) {
    struct Case {
        int size;
        int x;
        int y;
        QRgb expected;
    };
    const QRgb average = qRgb(128, 64, 128);  // of the four, rounded
    const Case cases[] = {
        {2, 1, 0, qRgb(255, 255, 255)},
        {4, 0, 0, qRgb(0, 0, 0)},
        {4, 1, 1, qRgb(0, 0, 0)},
        {4, 2, 1, qRgb(255, 255, 255)},
        {4, 1, 3, qRgb(255, 0, 0)},
        {4, 3, 2, qRgb(0, 0, 255)},
        {1, 0, 0, average},
        {3, 0, 0, qRgb(0, 0, 0)},
        {3, 1, 1, average},
        {3, 1, 0, qRgb(128, 128, 128)},
        {3, 2, 1, qRgb(128, 128, 255)},
        {3, 2, 2, qRgb(0, 0, 255)},
    };
    for (const Case& c : cases) {
        const QImage image = Decoded(IconPng(ICON, c.size));
        ASSERT_EQ(image.size(), QSize(c.size, c.size)) << c.size;
        EXPECT_EQ(image.pixel(c.x, c.y) & 0xFFFFFF, c.expected & 0xFFFFFF)
            << c.size << " at " << c.x << ", " << c.y;
    }
    EXPECT_FALSE(IconPng(ICON, 0));
    EXPECT_FALSE(IconPng(IconImage{}, 16));
}

}  // namespace
