// The picture scaled a row at a time against the plain definition, on random
// pictures whose sides shrink and grow by whole and by broken factors; and
// the size that fits a square.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <vector>

#include "picture/picture_scaling.h"
#include "tests/picture/random_picture.h"
#include "tests/support/scaled_reference.h"

namespace {

TEST(PictureScalingTest, EachPixelIsTheMeanItCoversWhereItShrinksAndTheCentreWhereItGrows) {
    struct Case {
        PictureSize source;
        PictureSize target;
    };
    std::mt19937 random(35);
    for (const Case& c : std::vector<Case>{
             {{37, 23}, {10, 6}},     // both shrink by broken factors
             {{64, 32}, {2, 1}},      // by whole factors
             {{45, 7}, {1, 1}},       // to one pixel: the mean of all
             {{5, 3}, {13, 7}},       // both grow by broken factors
             {{4, 3}, {12, 9}},       // by whole factors
             {{20, 5}, {7, 11}},      // one side shrinks, the other grows
             {{9, 4}, {9, 4}},        // the same size: the same picture
             {{540, 90}, {256, 43}},  // the overview as a large thumbnail
         }) {
        const PixelImage source = RandomPicture(c.source.width, c.source.height, random);
        std::optional<PictureScaler> scaler = PictureScaler::Make(c.source, c.target);
        ASSERT_TRUE(scaler);
        for (int y = 0; y < c.source.height; ++y) {
            scaler->TakeRow(source.Row(y));
        }
        const PixelImage& scaled = scaler->Picture();
        ASSERT_EQ(scaled.Width(), c.target.width);
        ASSERT_EQ(scaled.Height(), c.target.height);
        EXPECT_EQ(ColoursOf(scaled),
                  ReferenceScaled(ColoursOf(source), c.source.width, c.source.height,
                                  c.target.width, c.target.height))
            << c.source.width << " x " << c.source.height << " to " << c.target.width << " x "
            << c.target.height;
        if (c.source.width == c.target.width && c.source.height == c.target.height) {
            EXPECT_EQ(ColoursOf(scaled), ColoursOf(source));
        }
    }
    EXPECT_FALSE(PictureScaler::Make({0, 5}, {1, 1}));
    EXPECT_FALSE(PictureScaler::Make({5, 5}, {1, 0}));
}

TEST(PictureScalingTest, TheSizeThatFitsASquareKeepsTheProportionsAndAtLeastAPixel) {
    struct Case {
        PictureSize size;
        int side;
        PictureSize fits;
    };
    for (const Case& c : std::vector<Case>{
             {{5760, 960}, 256, {256, 43}},  // 42.67 rounds up
             {{5760, 960}, 128, {128, 21}},  // 21.33 rounds down
             {{540, 90}, 1024, {1024, 171}},
             {{960, 5760}, 256, {43, 256}},
             {{100, 100}, 7, {7, 7}},
             {{5760, 1}, 100, {100, 1}},
         }) {
        const PictureSize fits = FitInSquare(c.size, c.side);
        EXPECT_EQ(fits.width, c.fits.width) << c.size.width << " x " << c.size.height;
        EXPECT_EQ(fits.height, c.fits.height) << c.size.width << " x " << c.size.height;
    }
}

}  // namespace
