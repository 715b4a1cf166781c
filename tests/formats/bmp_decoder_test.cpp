// The BMP decoder on files built in memory: each fault of a header refused
// for its own reason before anything is allocated, and every accepted form
// decoded pixel for pixel.
#include "formats/bmp_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/bmp_file.h"

namespace {

// The tile sheet's limits: 16,384 pixels a side, 16 Mi pixels in all.
constexpr BmpLimits LIMITS{.maxSide = 16384, .maxPixels = 16 * 1024 * 1024};

const std::vector<std::uint8_t> SMALL = BuildBmp({.bitCount = 8, .width = 37, .height = 11});

// Offsets in the file of the fields the cases change.
constexpr std::size_t OFF_BITS = 10;
constexpr std::size_t INFO_SIZE = 14;
constexpr std::size_t WIDTH = 18;
constexpr std::size_t HEIGHT = 22;
constexpr std::size_t PLANES_AND_BIT_COUNT = 26;
constexpr std::size_t COMPRESSION = 30;

std::uint32_t PlanesAndBitCount(std::uint32_t planes, std::uint32_t bitCount) {
    return planes | bitCount << 16;
}

TEST(BmpDecoderTest, EachFaultIsRefusedForItsOwnReasonBeforeAnythingIsMade) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        BmpProblem problem;
    };
    const std::vector<std::uint8_t> tiny = BuildBmp({.bitCount = 24, .width = 1, .height = 1});
    const Case cases[] = {
        {"nothing", {}, BmpProblem::NotBmp},
        {"cut inside the file header", Cut(SMALL, 9), BmpProblem::NotBmp},
        {"cut inside the info header", Cut(SMALL, 30), BmpProblem::NotBmp},
        {"no BM", WithField(SMALL, 0, 0x4142), BmpProblem::NotBmp},
        {"a core header", WithField(SMALL, INFO_SIZE, 12), BmpProblem::OldHeader},
        {"run-length compressed", WithField(SMALL, COMPRESSION, 1), BmpProblem::Compressed},
        {"no planes", WithField(SMALL, PLANES_AND_BIT_COUNT, PlanesAndBitCount(0, 8)),
         BmpProblem::Planes},
        {"two planes", WithField(SMALL, PLANES_AND_BIT_COUNT, PlanesAndBitCount(2, 8)),
         BmpProblem::Planes},
        {"two planes of an unknown bit count",
         WithField(SMALL, PLANES_AND_BIT_COUNT, PlanesAndBitCount(2, 2)), BmpProblem::Planes},
        {"two bits a pixel", WithField(SMALL, PLANES_AND_BIT_COUNT, PlanesAndBitCount(1, 2)),
         BmpProblem::BitCount},
        {"zero width", WithField(SMALL, WIDTH, 0), BmpProblem::NoPixels},
        {"negative width", WithField(SMALL, WIDTH, static_cast<std::uint32_t>(-37)),
         BmpProblem::NoPixels},
        {"zero height", WithField(SMALL, HEIGHT, 0), BmpProblem::NoPixels},
        {"16,385 across", WithField(SMALL, WIDTH, 16385), BmpProblem::TooLarge},
        {"16,385 down", WithField(SMALL, HEIGHT, 16385), BmpProblem::TooLarge},
        {"16,385 down, top-down", WithField(SMALL, HEIGHT, static_cast<std::uint32_t>(-16385)),
         BmpProblem::TooLarge},
        {"the most negative height", WithField(SMALL, HEIGHT, 0x80000000U), BmpProblem::TooLarge},
        {"16,384 x 16,384", WithField(WithField(SMALL, WIDTH, 16384), HEIGHT, 16384),
         BmpProblem::TooLarge},
        {"cut inside the palette", Cut(SMALL, 54 + 500), BmpProblem::PaletteMissing},
        {"one byte of pixel data short", Cut(SMALL, SMALL.size() - 1), BmpProblem::PixelsMissing},
        {"pixel data beyond the end", WithField(SMALL, OFF_BITS, 0xFFFFFFF0U),
         BmpProblem::PixelsMissing},
        {"58 bytes claiming 16,384 x 1,024 pixels",
         WithField(WithField(tiny, WIDTH, 16384), HEIGHT, 1024), BmpProblem::PixelsMissing},
    };
    for (const Case& c : cases) {
        const BmpDecoding decoded = DecodeBmp(c.bytes, LIMITS);
        EXPECT_EQ(decoded.problem, c.problem) << c.what;
        EXPECT_TRUE(decoded.pixels.empty()) << c.what;
    }
}

// The colour the decoding shows at (x, y); 0xFFFFFFFF, no colour, outside it.
BmpColour DecodedColour(const BmpDecoding& decoded, int x, int y) {
    if (x < 0 || y < 0 || x >= decoded.width || y >= decoded.height) {
        return 0xFFFFFFFFU;
    }
    return decoded.pixels[static_cast<std::size_t>(y * decoded.width + x)] & 0x00FFFFFFU;
}

// Every bit count, both row orders, rows padded by every amount (widths 37
// and 38 need 0 to 3 bytes of padding at 8 bits), a short palette, a gap
// before the pixels, a biSizeImage of 0 and a longer header.
TEST(BmpDecoderTest, APictureWithinTheLimitsComesOutPixelForPixel) {
    const BmpShape shapes[] = {
        {.bitCount = 1, .width = 37, .height = 11},
        {.bitCount = 1, .width = 32, .height = -11},
        {.bitCount = 4, .width = 37, .height = -11},
        {.bitCount = 4, .width = 38, .height = 11, .coloursUsed = 5, .gapBytes = 7},
        {.bitCount = 8, .width = 37, .height = 11, .infoSize = 124},
        {.bitCount = 8, .width = 38, .height = -11},
        {.bitCount = 16, .width = 37, .height = -11},
        {.bitCount = 16, .width = 38, .height = 11},
        {.bitCount = 24, .width = 37, .height = 11, .sizeImage = 0},
        {.bitCount = 24, .width = 38, .height = -11},
        {.bitCount = 32, .width = 37, .height = 11, .infoSize = 108},
        {.bitCount = 32, .width = 38, .height = -11, .gapBytes = 3},
    };
    for (const BmpShape& shape : shapes) {
        const BmpDecoding decoded = DecodeBmp(BuildBmp(shape), LIMITS);
        ASSERT_EQ(decoded.problem, BmpProblem::None) << shape.bitCount;
        ASSERT_EQ(decoded.width, shape.width);
        ASSERT_EQ(decoded.height, 11);
        int wrong = 0;
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < shape.width; ++x) {
                wrong += DecodedColour(decoded, x, y) != ExpectedColour(shape, x, y);
            }
        }
        EXPECT_EQ(wrong, 0) << shape.bitCount << " bits, " << shape.width << " x " << shape.height;
    }
}

// A biSizeImage below the rows' size reads only that many bytes of the
// pixel data; the rest of the picture reads as zero bytes: black at 24
// bits, the first palette entry at 8.
TEST(BmpDecoderTest, AShortSizeImageLeavesTheRestOfThePixelDataZero) {
    struct Case {
        BmpShape shape;
        BmpColour zero;
    };
    // 37 pixels of 24 bits make rows of 112 bytes; 202 bytes end inside the
    // second row stored (at a pixel's start), the picture's next-to-last row.
    const Case cases[] = {
        {{.bitCount = 24, .width = 37, .height = 11, .sizeImage = 202}, BmpRgb(0, 0, 0)},
        {{.bitCount = 8, .width = 37, .height = 11, .sizeImage = 60},
         ExpectedColour({.bitCount = 8, .width = 37, .height = 11}, 0, 0)},
    };
    for (const Case& c : cases) {
        const BmpDecoding decoded = DecodeBmp(BuildBmp(c.shape), LIMITS);
        ASSERT_EQ(decoded.problem, BmpProblem::None) << c.shape.bitCount;
        const int rowBytes = (c.shape.width * c.shape.bitCount + 31) / 32 * 4;
        const int readBytes = static_cast<int>(*c.shape.sizeImage);
        int wrong = 0;
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < c.shape.width; ++x) {
                // Stored bottom-up: picture row y is stored row 10 - y.
                const int byte = (10 - y) * rowBytes + x * c.shape.bitCount / 8;
                const BmpColour expected =
                    byte < readBytes ? ExpectedColour(c.shape, x, y) : c.zero;
                wrong += DecodedColour(decoded, x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << c.shape.bitCount;
    }
}

}  // namespace
