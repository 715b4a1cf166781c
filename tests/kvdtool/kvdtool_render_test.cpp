// kvdtool render, run as a user would: its pictures read back pixel by pixel
// against a sheet whose every pixel differs, and its refusals.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/map_grid.h"
#include "tests/kvdtool/kvdtool_fixture.h"
#include "tests/support/test_files.h"
#include "tests/win/bmp_file.h"

namespace {

constexpr BmpShape SHEET{.bitCount = 24, .width = 320, .height = 227};

// The codes of map_all_codes.kvd: its rows follow five header lines.
std::vector<std::string> MapRows(const std::string& document) {
    std::vector<std::string> lines;
    std::istringstream stream(document);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return {lines.begin() + 5, lines.begin() + 5 + MAP_ROWS};
}

// Compares every pixel of the picture with the sheet pixel the cell of its
// code shows there; describes the size or the first wrong pixel.
std::string PictureDifference(const QImage& picture, const std::vector<std::string>& rows,
                              int cellSize, int width, int height) {
    if (picture.width() != width || picture.height() != height) {
        return "size " + std::to_string(picture.width()) + " x " + std::to_string(picture.height());
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const TileCode code = CodeOfCharacter(rows[y / cellSize][x / cellSize]);
            const int dx = x % cellSize;
            const int dy = y % cellSize;
            const Colour expected = cellSize == TILE_SIZE
                                        ? ExpectedColour(SHEET, TILE_SIZE * (code % 10) + dx,
                                                         TILE_SIZE * (code / 10) + dy)
                                        : ExpectedColour(SHEET, 3 * code + dx, 224 + dy);
            if (picture.pixel(x, y) != qRgb(static_cast<int>(expected & 0xFF),
                                            static_cast<int>(expected >> 8 & 0xFF),
                                            static_cast<int>(expected >> 16 & 0xFF))) {
                return "first wrong pixel at (" + std::to_string(x) + ", " + std::to_string(y) +
                       ")";
            }
        }
    }
    return "";
}

class KvdtoolRenderTest : public KvdtoolTest {
  protected:
    void SetUp() override {
        KvdtoolTest::SetUp();
        WriteBytes((folder / "sheet.bmp").string(), BuildBmp(SHEET));
    }
};

TEST_F(KvdtoolRenderTest, TilesAndSwatchesComeFromTheSheet) {
    const std::vector<std::string> rows = MapRows(Fixture("map_all_codes.kvd"));
    const ToolRun tiles = Kvdtool(
        {"render", FixturePath("map_all_codes.kvd"), "--sheet", "sheet.bmp", "--output=map.png"});
    EXPECT_EQ(tiles.status, 0) << tiles.err;
    EXPECT_EQ(PictureDifference(QImage(QString::fromStdString((folder / "map.png").string())), rows,
                                TILE_SIZE, 5760, 960),
              "");

    const ToolRun swatches = Kvdtool({"render", "--overview", FixturePath("map_all_codes.kvd"),
                                      "--sheet=sheet.bmp", "--output", "overview.png"});
    EXPECT_EQ(swatches.status, 0) << swatches.err;
    EXPECT_EQ(PictureDifference(QImage(QString::fromStdString((folder / "overview.png").string())),
                                rows, 3, 540, 90),
              "");
}

// A page is read as the editor's Open reads it, so its picture is that of the
// document its import saves.
TEST_F(KvdtoolRenderTest, APageIsDrawnAsTheMapItsImportGives) {
    ASSERT_EQ(
        Kvdtool({"import", FixturePath("export_all_codes.html"), "--output", "page.kvd"}).status,
        0);
    for (const char* option : {"--sheet=sheet.bmp", "--overview"}) {
        const std::vector<std::string> common = {"--sheet", "sheet.bmp", option};
        std::vector<std::string> fromPage = {"render", FixturePath("export_all_codes.html"),
                                             "--output", "page.png"};
        std::vector<std::string> fromDocument = {"render", "page.kvd", "--output", "doc.png"};
        fromPage.insert(fromPage.end(), common.begin(), common.end());
        fromDocument.insert(fromDocument.end(), common.begin(), common.end());
        EXPECT_EQ(Kvdtool(fromPage).status, 0) << option;
        EXPECT_EQ(Kvdtool(fromDocument).status, 0) << option;
        EXPECT_FALSE(ReadBytes(folder / "page.png").empty());
        EXPECT_EQ(ReadBytes(folder / "page.png"), ReadBytes(folder / "doc.png")) << option;
    }
}

TEST_F(KvdtoolRenderTest, AFileThatCannotBeUsedIsNamedWithItsCauseAndNothingIsWritten) {
    const std::string map = FixturePath("map_all_codes.kvd");
    fs::create_directory(folder / "folder.png");
    WriteBytes(folder / "page.html", "<html>\n");
    std::string planes = ReadBytes(folder / "sheet.bmp");
    planes[26] = 2;  // biPlanes
    WriteBytes(folder / "planes.bmp", planes);
    ExpectEachFails({
        {{"render", "none.kvd", "--sheet", "sheet.bmp", "--output", "a.png"},
         "kvdtool: none.kvd: cannot read the map document: No such file or directory"},
        {{"render", "page.html", "--sheet", "sheet.bmp", "--output", "a.png"},
         "kvdtool: page.html: not a page the editor reads"},
        {{"render", map, "--sheet", "none.bmp", "--output", "a.png"},
         "kvdtool: none.bmp: cannot use the tile sheet: No such file or directory"},
        {{"render", map, "--sheet", "folder.png", "--output", "a.png"},
         "kvdtool: folder.png: cannot use the tile sheet: Is a folder"},
        {{"render", map, "--sheet", map, "--output", "a.png"},
         "cannot use the tile sheet: not a picture the editor can draw from"},
        {{"render", map, "--sheet", "planes.bmp", "--output", "a.png"},
         "cannot use the tile sheet: not a picture the editor can draw from: its number of "
         "planes (biPlanes) must be 1"},
        {{"render", map, "--sheet", "sheet.bmp", "--output", "folder.png"},
         "kvdtool: folder.png: cannot write it: Is a folder"},
        {{"render", map, "--sheet", "sheet.bmp", "--output", "no-folder/a.png"},
         "kvdtool: no-folder/a.png: cannot write it: No such file or directory"},
    });
}

TEST_F(KvdtoolRenderTest, WrongUsageExitsWithTwoAndHelpWithZero) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"render"},
             {"render", "a.kvd", "--output", "a.png"},
             {"render", "a.kvd", "--sheet", "s.bmp"},
             {"render", "--sheet", "s.bmp", "--output", "a.png"},
             {"render", "a.kvd", "b.kvd", "--sheet", "s.bmp", "--output", "a.png"},
             {"render", "a.kvd", "--output", "a.png", "--sheet"},
             {"render", "a.kvd", "--sheet", "s.bmp", "--output", "a.png", "--scale=2"}}) {
        const ToolRun run = Kvdtool(arguments);
        EXPECT_EQ(run.status, 2) << arguments.size();
        EXPECT_TRUE(Has(run.err, "Try 'kvdtool render --help'")) << run.err;
    }
    const ToolRun help = Kvdtool({"render", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Has(help.out, "Usage: kvdtool render MAP --sheet FILE --output FILE.png"))
        << help.out;
    EXPECT_TRUE(Has(Kvdtool({"--help"}).out, "render MAP --sheet FILE"));
}

}  // namespace
