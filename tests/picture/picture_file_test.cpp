// Picture files read back by readers other than their writer: PNG through
// libpng's own reader, BMP through the decoder the tile sheet uses. Every
// pixel must come back, at widths that need each amount of BMP row padding.
#include "picture/picture_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "formats/bmp_decoder.h"
#include "tests/picture/random_picture.h"
#include "tests/support/png_read.h"
#include "tests/support/test_files.h"

namespace {

std::vector<Colour> ReadPngColours(const std::string& bytes, int width, int height) {
    PngPixels read = ReadPng(bytes);
    if (read.width != width || read.height != height) {
        return {};
    }
    return read.colours;
}

std::vector<Colour> ReadBmp(const std::string& bytes, int width, int height) {
    const BmpDecoding decoded =
        DecodeBmp({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                  {.maxSide = 16384, .maxPixels = 16 * 1024 * 1024});
    if (decoded.problem != BmpProblem::None || decoded.width != width || decoded.height != height) {
        return {};
    }
    std::vector<Colour> colours;
    for (const std::uint32_t pixel : decoded.pixels) {
        colours.push_back(ColourOfPixel(pixel));
    }
    return colours;
}

TEST(PictureFileTest, EveryPixelComesBackFromTheFile) {
    std::mt19937 random(2718);
    struct Format {
        PictureFormat format;
        std::vector<Colour> (*read)(const std::string&, int, int);
    };
    for (const Format format :
         {Format{PictureFormat::Png, ReadPngColours}, {PictureFormat::Bmp, ReadBmp}}) {
        for (const int width : {1, 2, 3, 4, 37}) {
            const PixelImage picture = RandomPicture(width, 5, random);
            const std::optional<std::string> bytes = EncodePicture(picture, format.format);
            ASSERT_TRUE(bytes) << width;
            EXPECT_EQ(format.read(*bytes, width, 5), ColoursOf(picture))
                << (format.format == PictureFormat::Png ? "PNG " : "BMP ") << width;
        }
    }
}

TEST(PictureFileTest, NoFileOfNoPicture) {
    EXPECT_FALSE(EncodePicture(PixelImage(), PictureFormat::Png));
    EXPECT_FALSE(EncodePicture(PixelImage(), PictureFormat::Bmp));
}

// libpng's own allocations and the file's growth run out of memory as an
// outcome: nothing is encoded, and the next encoding works again.
TEST(PictureFileTest, AnEncoderWithoutMemoryGivesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#endif
    std::mt19937 random(31);
    const PixelImage picture = RandomPicture(1500, 1000, random);
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Bmp}) {
        bool encoded = true;
        ASSERT_TRUE(WithAddressSpaceRoom(0, [&] {
            encoded = EncodePicture(picture, format).has_value();
            return true;
        }));
        EXPECT_FALSE(encoded);
        EXPECT_TRUE(EncodePicture(picture, format));
    }
}

}  // namespace
