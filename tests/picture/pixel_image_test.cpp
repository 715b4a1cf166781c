// Pictures made with their allocation checked: a picture without memory for
// it is refused, never a crash, and the pictures made hold what they say.
#include "picture/pixel_image.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_files.h"

namespace {

constexpr Colour GREY = RgbColour(90, 90, 90);

TEST(PixelImageTest, APictureIsRefusedWithoutMemoryForItAndMadeWithIt) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#endif
    // 4,000 x 4,000 pixels take 64 MB.
    bool refused = false;
    ASSERT_TRUE(WithAddressSpaceRoom(16 * 1024 * 1024, [&] {
        refused = !MakePixelImage(4000, 4000, GREY).has_value();
        return true;
    }));
    EXPECT_TRUE(refused);
    std::optional<PixelImage> made;
    ASSERT_TRUE(WithAddressSpaceRoom(128 * 1024 * 1024, [&] {
        made = MakePixelImage(4000, 4000, GREY);
        return true;
    }));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Pixel(3999, 3999), GREY);
}

TEST(PixelImageTest, NoPicturesOfNoPixelsOrOfTheWrongCount) {
    EXPECT_FALSE(MakePixelImage(0, 5, GREY));
    EXPECT_FALSE(MakePixelImage(5, -1, GREY));
    EXPECT_FALSE(AdoptPixels(3, 2, std::vector<std::uint32_t>(5)));
    EXPECT_FALSE(AdoptPixels(0, 0, {}));
    const std::optional<PixelImage> adopted =
        AdoptPixels(3, 2, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006});
    ASSERT_TRUE(adopted);
    EXPECT_EQ(adopted->Pixel(2, 1), 6U);
    EXPECT_EQ(adopted->Pixel(3, 1), INVALID_COLOUR);
    EXPECT_EQ(adopted->Pixel(0, -1), INVALID_COLOUR);
}

// Padding grows a picture only where it is smaller than asked.
TEST(PixelImageTest, PaddingKeepsThePixelsAtTheTopLeftAndFillsTheRest) {
    PixelImage small = MakePixelImage(3, 2, GREY).value();
    small.SetPixel(2, 1, RgbColour(1, 2, 3));
    const PixelImage padded = PadPixelImage(small, 5, 1, RgbColour(255, 255, 255)).value();
    ASSERT_EQ(padded.Width(), 5);
    ASSERT_EQ(padded.Height(), 2);
    EXPECT_EQ(padded.Pixel(0, 0), GREY);
    EXPECT_EQ(padded.Pixel(2, 1), RgbColour(1, 2, 3));
    EXPECT_EQ(padded.Pixel(3, 1), RgbColour(255, 255, 255));
    EXPECT_EQ(padded.Pixel(4, 0), RgbColour(255, 255, 255));
}

}  // namespace
