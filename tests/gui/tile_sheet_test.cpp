/*
 * Checks how LoadSheetAndClearMap reads a BMP tile sheet into an EditorSession. Each good file,
 * built by BuildBmp from a BmpShape, must show pixel for pixel with no message box, padded with
 * white up to the blank sheet's size. Each broken, missing or unreadable file must raise exactly
 * one SHEET_WARNING_BOX and leave a blank white sheet. SetUp first puts a nonzero cell and a moved
 * origin into the map, so both suites can check that the load clears the map on either path. Each
 * case is one entry of a value list, named and printed by its name field.
 */
#include "picture/tile_sheet.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/map_grid.h"
#include "gui/main_window.h"
#include "gui/sheet_source.h"
#include "gui/testing/message_box_script.h"
#include "tests/gui/expected_boxes.h"
#include "tests/support/bmp_file.h"
#include "tests/support/test_files.h"

namespace {

// Padding beyond a small sheet's edges and the whole blank sheet both read as this colour.
constexpr Colour WHITE = RgbColour(255, 255, 255);

// The folder is worked out once, on the first call, and shared by every case. Each case's name is
// distinct, so each case writes its own file.
std::string SheetPath(const std::string& name) {
    static const std::string folder = TemporaryFolder();
    return folder + "/" + name;
}

class TileSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Drops any boxes recorded before this test, so the later take sees only the boxes the
        // load itself raised.
        TakeAskedMessageBoxes();
        // The sheet's reading ends by clearing the map, whatever became of the file.
        MapCell(session.document.Editing().map, 7, 7) = 5;
        // Both values differ from the cleared state of cell 0 and origin {0, MAX_ORIGIN_ROW}, so
        // ExpectMapCleared can only pass if the load reset them.
        session.document.Editing().origin = {40, 3};
    }
    void TearDown() override { FreeSheet(); }

    // An empty PixelImage releases the loaded sheet's pixels between cases.
    void FreeSheet() { session.sheet = PixelImage(); }

    void ExpectMapCleared() const {
        EXPECT_EQ(MapCell(session.document.Editing().map, 7, 7), 0);
        EXPECT_EQ(session.document.Editing().origin, (CellPosition{0, MAX_ORIGIN_ROW}));
    }

    EditorSession session;
};

// The name gives the file name, the test name and the printed parameter; the shape is both written
// by BuildBmp and used by ExpectedColour to predict every pixel.
struct GoodSheet {
    const char* name;
    BmpShape shape;
};

// gtest uses this to print the parameter in failure messages as its name instead of its raw bytes.
void PrintTo(const GoodSheet& sheet, std::ostream* out) {
    *out << sheet.name;
}

class GoodSheetTest : public TileSheetTest, public ::testing::WithParamInterface<GoodSheet> {};

TEST_P(GoodSheetTest, EveryPixelShowsAsTheFileHoldsIt) {
    const BmpShape& shape = GetParam().shape;
    const std::string path = SheetPath(std::string(GetParam().name) + ".bmp");
    WriteBytes(path, BuildBmp(shape));

    LoadSheetAndClearMap(session, path);

    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    // A negative BMP height marks top-down rows, so the row count is its absolute value: -11 gives
    // 11 rows either way.
    const int rows = std::abs(shape.height);
    int wrong = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            // Every wrong pixel is counted, but only the first one is reported, so a badly read
            // file gives one message instead of thousands; ++wrong runs only on a mismatch.
            if (session.sheet.Pixel(x, y) != ExpectedColour(shape, x, y) && ++wrong == 1) {
                ADD_FAILURE() << "first wrong pixel at " << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // A smaller sheet reads as white beyond its edges, up to the blank sheet's size.
    const int width = std::max(shape.width, SHEET_WIDTH);
    const int height = std::max(rows, SHEET_HEIGHT);
    // The far corner of the larger of file and blank sheet is white if either dimension was
    // padded, and otherwise it is the file's own last pixel.
    EXPECT_EQ(session.sheet.Pixel(width - 1, height - 1),
              width > shape.width || height > rows ? WHITE
                                                   : ExpectedColour(shape, width - 1, height - 1));
    // One column past the file's width is padding when the file is narrower than the blank sheet;
    // otherwise it lies outside the image, where Pixel gives INVALID_COLOUR.
    EXPECT_EQ(session.sheet.Pixel(shape.width, 0),
              shape.width < SHEET_WIDTH ? WHITE : INVALID_COLOUR);
    EXPECT_EQ(session.sheet.Pixel(0, rows), rows < SHEET_HEIGHT ? WHITE : INVALID_COLOUR);
    // Past the larger of the two sizes nothing exists in either direction.
    EXPECT_EQ(session.sheet.Pixel(width, 0), INVALID_COLOUR);
    EXPECT_EQ(session.sheet.Pixel(0, height), INVALID_COLOUR);
    ExpectMapCleared();
}

// Cases cover each bit depth the loader accepts, top-down rows, a short palette, a gap before the
// pixel data, an odd biSizeImage and a longer info header. The lambda names each case by its name
// field.
INSTANTIATE_TEST_SUITE_P(
    Sheets, GoodSheetTest,
    ::testing::Values(
        GoodSheet{"FullSize8Bit", {.bitCount = 8, .width = 320, .height = 227}},
        GoodSheet{"WiderAndLower", {.bitCount = 24, .width = 400, .height = 40}},
        GoodSheet{"FourBit", {.bitCount = 4, .width = 37, .height = 11}},
        // Only 5 entries in the file: the 16 read run on into the pixel data,
        // which is still found at bfOffBits.
        GoodSheet{"FourBitFewColours",
                  {.bitCount = 4, .width = 37, .height = 11, .coloursUsed = 5}},
        GoodSheet{"TwentyFourBit", {.bitCount = 24, .width = 37, .height = 11}},
        GoodSheet{"TwentyFourBitTopDown", {.bitCount = 24, .width = 37, .height = -11}},
        GoodSheet{"OneBit", {.bitCount = 1, .width = 37, .height = 11}},
        GoodSheet{"SixteenBit", {.bitCount = 16, .width = 37, .height = -11}},
        GoodSheet{"ThirtyTwoBit", {.bitCount = 32, .width = 37, .height = 11}},
        GoodSheet{"GapBeforePixels", {.bitCount = 8, .width = 37, .height = 11, .gapBytes = 77}},
        GoodSheet{"SizeImageZero", {.bitCount = 8, .width = 37, .height = 11, .sizeImage = 0}},
        GoodSheet{"SizeImageTooLarge",
                  {.bitCount = 24, .width = 37, .height = 11, .sizeImage = 0x7FFFFFFF}},
        GoodSheet{"LongerInfoHeader", {.bitCount = 8, .width = 37, .height = 11, .infoSize = 124}}),
    [](const ::testing::TestParamInfo<GoodSheet>& sheet) { return std::string(sheet.param.name); });

// An empty byte list writes no file, which is how Missing and Fifo start.
struct BrokenSheet {
    const char* name;
    std::vector<std::uint8_t> bytes;  // nothing: no file at all
    // A FIFO that nobody writes, which a read would wait on for ever.
    bool fifo = false;
};

const BmpShape SMALL_8_BIT{.bitCount = 8, .width = 37, .height = 11};
// A valid 37 x 11 8-bit file that most broken cases cut short or alter in one field.
const std::vector<std::uint8_t> SMALL = BuildBmp(SMALL_8_BIT);

void PrintTo(const BrokenSheet& sheet, std::ostream* out) {
    *out << sheet.name;
}

class BrokenSheetTest : public TileSheetTest, public ::testing::WithParamInterface<BrokenSheet> {};

TEST_P(BrokenSheetTest, OneWarningAndTheEditorGoesOnWithABlankSheet) {
    const std::string path = SheetPath(std::string(GetParam().name) + ".bmp");
    // Nothing is written for an empty byte list, so the path does not exist unless the FIFO is
    // made below.
    if (!GetParam().bytes.empty()) {
        WriteBytes(path, GetParam().bytes);
    }
    if (GetParam().fifo) {
        // A named pipe at the sheet's path; the case passes only if the load gives up on it with
        // the warning rather than waiting for a writer.
        ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
    }

    LoadSheetAndClearMap(session, path);

    // Exactly one box: a broken file must not raise a second message on top of the warning.
    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{SHEET_WARNING_BOX});
    // The blank sheet is SHEET_WIDTH x SHEET_HEIGHT of white, with nothing beyond it.
    EXPECT_EQ(session.sheet.Pixel(0, 0), WHITE);
    EXPECT_EQ(session.sheet.Pixel(SHEET_WIDTH - 1, SHEET_HEIGHT - 1), WHITE);
    EXPECT_EQ(session.sheet.Pixel(SHEET_WIDTH, 0), INVALID_COLOUR);
    // The map is cleared even though the load failed.
    ExpectMapCleared();
}

// Fields follow the standard BMP layout: a 14-byte file header with bfOffBits at byte 10, then the
// info header with its size at 14, width at 18, height at 22, planes and bit count as one 32-bit
// word at 26, and compression at 30, where 1 and 3 are run-length and bit-field masks. The palette
// starts at byte 54, so a length of 54 + 500 ends inside it.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BrokenSheetTest,
    ::testing::Values(
        BrokenSheet{"Missing", {}}, BrokenSheet{"Fifo", {}, true},
        BrokenSheet{"InsideFileHeader", Cut(SMALL, 9)},
        BrokenSheet{"InsideInfoHeader", Cut(SMALL, 30)},
        BrokenSheet{"InsidePalette", Cut(SMALL, 54 + 500)},
        BrokenSheet{"OneBytePixelDataShort", Cut(SMALL, SMALL.size() - 1)},
        BrokenSheet{"NotABmp", std::vector<std::uint8_t>(2000, 'x')},
        BrokenSheet{"RunLengthCompressed", WithField(SMALL, 30, 1)},
        BrokenSheet{"ColourMasks",
                    WithField(BuildBmp({.bitCount = 32, .width = 4, .height = 4}), 30, 3)},
        BrokenSheet{"TwoBitsAPixel", WithField(SMALL, 26, 1 | 2 << 16)},
        BrokenSheet{"CoreHeader", WithField(SMALL, 14, 12)},
        BrokenSheet{"ZeroWidth", WithField(SMALL, 18, 0)},
        BrokenSheet{"NegativeWidth", WithField(SMALL, 18, static_cast<std::uint32_t>(-37))},
        BrokenSheet{"ZeroHeight", WithField(SMALL, 22, 0)},
        BrokenSheet{"HugeWidth", WithField(SMALL, 18, 1U << 30)},
        BrokenSheet{"MostNegativeHeight", WithField(SMALL, 22, 0x80000000U)},
        BrokenSheet{"TooManyPixels", WithField(WithField(SMALL, 18, 16000), 22, 16000)},
        BrokenSheet{"PixelDataBeyondTheEnd", WithField(SMALL, 10, 0xFFFFFFF0U)},
        BrokenSheet{"TwoPlanes", WithField(SMALL, 26, 2 | 8 << 16)},
        BrokenSheet{
            "ShortFileClaimingALargePicture",
            WithField(WithField(BuildBmp({.bitCount = 24, .width = 1, .height = 1}), 18, 16384), 22,
                      1024)}),
    [](const ::testing::TestParamInfo<BrokenSheet>& sheet) {
        // The test name is the case's name field, as in the good-sheet suite.
        return std::string(sheet.param.name);
    });

}  // namespace
