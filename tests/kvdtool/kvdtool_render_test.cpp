// kvdtool render, run as a user would: its pictures read back pixel by pixel
// against a sheet whose every pixel differs, and its refusals; and its scaled
// pictures run through the thumbnailer's command line as a file manager runs
// it.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/map_grid.h"
#include "picture/tile_sheet.h"
#include "tests/kvdtool/kvdtool_fixture.h"
#include "tests/support/bmp_file.h"
#include "tests/support/scaled_reference.h"
#include "tests/support/test_files.h"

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

// The cells a diff's picture picks out, when it is one.
struct Marks {
    bool on = false;
    std::set<std::pair<int, int>> changed;  // column, row
};

// Compares every pixel of the picture with the sheet pixel the cell of its
// code shows there; in a diff's picture, an unchanged cell at half its
// brightness and a changed one inside a frame of red 255, green 0, blue 128,
// 2 pixels wide on tiles and 1 on swatches. Describes the size or the first
// wrong pixel.
std::string PictureDifference(const QImage& picture, const std::vector<std::string>& rows,
                              int cellSize, int width, int height, const Marks& marks = {}) {
    if (picture.width() != width || picture.height() != height) {
        return "size " + std::to_string(picture.width()) + " x " + std::to_string(picture.height());
    }
    const int frame = cellSize == TILE_SIZE ? 2 : 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const TileCode code = CodeOfCharacter(rows[y / cellSize][x / cellSize]);
            const int dx = x % cellSize;
            const int dy = y % cellSize;
            const Colour colour = cellSize == TILE_SIZE
                                      ? ExpectedColour(SHEET, TILE_SIZE * (code % 10) + dx,
                                                       TILE_SIZE * (code / 10) + dy)
                                      : ExpectedColour(SHEET, 3 * code + dx, 224 + dy);
            int red = RedOf(colour);
            int green = GreenOf(colour);
            int blue = BlueOf(colour);
            if (marks.on && marks.changed.count({x / cellSize, y / cellSize}) == 0) {
                red /= 2;
                green /= 2;
                blue /= 2;
            } else if (marks.on && (dx < frame || dy < frame || dx >= cellSize - frame ||
                                    dy >= cellSize - frame)) {
                red = 255;
                green = 0;
                blue = 128;
            }
            if (picture.pixel(x, y) != qRgb(red, green, blue)) {
                return "first wrong pixel at (" + std::to_string(x) + ", " + std::to_string(y) +
                       ")";
            }
        }
    }
    return "";
}

QImage ReadPicture(const fs::path& path) {
    return QImage(QString::fromStdString(path.string()));
}

std::vector<Colour> ColoursOf(const QImage& picture) {
    std::vector<Colour> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            colours.push_back(picture.pixel(x, y) & 0xFFFFFF);
        }
    }
    return colours;
}

// The picture reduced or enlarged by the plain definition to width x height.
std::vector<Colour> Scaled(const QImage& picture, int width, int height) {
    return ReferenceScaled(ColoursOf(picture), picture.width(), picture.height(), width, height);
}

class KvdtoolRenderTest : public KvdtoolTest {
  protected:
    void SetUp() override {
        KvdtoolTest::SetUp();
        WriteBytes((folder / "sheet.bmp").string(), BuildBmp(SHEET));
    }

    // The installed thumbnailer's command for a map, a picture and a size,
    // its %i, %o and %s replaced as a file manager replaces them, without
    // its first word, "kvdtool", which Kvdtool puts before it.
    static std::vector<std::string> ThumbnailerCommand(const fs::path& map, const fs::path& picture,
                                                       int size) {
        std::ifstream file(KVD_THUMBNAILER);
        std::vector<std::string> words;
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with("Exec=")) {
                continue;
            }
            std::istringstream exec(line.substr(5));
            for (std::string word; exec >> word;) {
                words.push_back(word == "%i"   ? map.string()
                                : word == "%o" ? picture.string()
                                : word == "%s" ? std::to_string(size)
                                               : word);
            }
        }
        EXPECT_FALSE(words.empty()) << "no Exec line in " << KVD_THUMBNAILER;
        EXPECT_EQ(words.empty() ? "" : words[0], "kvdtool");
        return words.empty() ? words : std::vector<std::string>(words.begin() + 1, words.end());
    }
};

// As GNOME's file manager runs it outside its sandbox: the map by its full
// name in a folder with its own sheet, the picture a temporary name without
// an ending. The thumbnail is the map as render draws it, reduced.
TEST_F(KvdtoolRenderTest, TheThumbnailIsTheMapRenderDrawsReducedFromTheSheetBesideIt) {
    fs::create_directory(folder / "maps");
    WriteBytes((folder / "maps" / "pt_edit.bmp").string(), BuildBmp(SHEET));
    WriteBytes(folder / "maps" / "level.kvd", Fixture("map_all_codes.kvd"));
    ASSERT_EQ(Kvdtool({"render", "maps/level.kvd", "--sheet", "sheet.bmp", "--output", "full.png"})
                  .status,
              0);
    const QImage full = ReadPicture(folder / "full.png");
    struct Case {
        int size;
        int width;
        int height;
    };
    for (const Case& c : {Case{128, 128, 21}, Case{256, 256, 43}}) {
        const fs::path thumbnail = folder / ".gnome_desktop_thumbnail.Q3ZX1B";
        const ToolRun run =
            Kvdtool(ThumbnailerCommand(folder / "maps" / "level.kvd", thumbnail, c.size));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
        EXPECT_TRUE(ReadBytes(thumbnail).starts_with("\x89PNG")) << c.size;
        const QImage picture = ReadPicture(thumbnail);
        ASSERT_EQ(picture.width(), c.width) << c.size;
        ASSERT_EQ(picture.height(), c.height) << c.size;
        EXPECT_EQ(ColoursOf(picture), Scaled(full, c.width, c.height)) << c.size;
        fs::remove(thumbnail);
    }
}

// Without --sheet a map takes the sheet the editor would: the pt_edit.bmp of
// its folder (the current one for a name without a folder), else the sample
// installed with the programs; a sheet of its folder that cannot be used is
// told, never passed over for the sample.
TEST_F(KvdtoolRenderTest, WithoutASheetTheMapTakesTheSheetTheEditorWould) {
    const std::string map = Fixture("map_all_codes.kvd");
    fs::create_directory(folder / "bare");
    WriteBytes(folder / "bare" / "level.kvd", map);
    WriteBytes(folder / "level.kvd", map);
    const std::string sample = (fs::path(KVD_EXAMPLES_DIR) / "pt_edit.bmp").string();
    struct Case {
        std::string mapPath;
        std::string sheetPath;  // what render --sheet must be given for the same picture
    };
    std::string pictures[2];
    for (const Case& c : {Case{(folder / "bare" / "level.kvd").string(), sample},
                          Case{"bare/level.kvd", sample}, Case{"level.kvd", "sheet.bmp"}}) {
        if (c.mapPath == "level.kvd") {
            WriteBytes((folder / "pt_edit.bmp").string(), BuildBmp(SHEET));
        }
        for (const char* size : {"256", ""}) {
            std::vector<std::string> chosen = {"render", c.mapPath, "--output", "chosen.png"};
            std::vector<std::string> named = {"render",    c.mapPath, "--output",
                                              "named.png", "--sheet", c.sheetPath};
            if (*size != '\0') {
                for (auto* arguments : {&chosen, &named}) {
                    arguments->insert(arguments->end(), {"--size", size});
                }
            }
            const ToolRun run = Kvdtool(chosen);
            EXPECT_EQ(run.status, 0) << c.mapPath << ": " << run.err;
            ASSERT_EQ(Kvdtool(named).status, 0);
            EXPECT_FALSE(ReadBytes(folder / "chosen.png").empty());
            EXPECT_EQ(ReadBytes(folder / "chosen.png"), ReadBytes(folder / "named.png"))
                << c.mapPath << " --size " << size;
            pictures[c.sheetPath == sample ? 0 : 1] = ReadBytes(folder / "chosen.png");
        }
    }
    EXPECT_NE(pictures[0], pictures[1]) << "the two sheets draw the same picture";

    fs::remove(folder / "pt_edit.bmp");
    fs::create_directory(folder / "pt_edit.bmp");
    WriteBytes(folder / "bare" / "pt_edit.bmp", "BM not a picture");
    ExpectEachFails({
        {{"render", "level.kvd", "--size", "128", "--output", "a.png"},
         "kvdtool: pt_edit.bmp: cannot use the tile sheet: Is a folder"},
        {{"render", "bare/level.kvd", "--output", "a.png"},
         "kvdtool: bare/pt_edit.bmp: cannot use the tile sheet: not a picture the editor can "
         "draw from"},
    });
}

// A file manager keeps its icon for a map that gives no picture: a failure
// status, and the picture's file left as it was, absent or the empty file
// some file managers make for it beforehand.
TEST_F(KvdtoolRenderTest, AMapThatCannotBeReadGivesNoThumbnailAndAFailure) {
    WriteBytes(folder / "text.kvd", "systemtype = vokkel\nnot a map\n");
    WriteBytes(folder / "empty.kvd", "");
    fs::create_directory(folder / "folder.kvd");
    WriteBytes(folder / "made-before.png", "");
    for (const char* map : {"text.kvd", "empty.kvd", "folder.kvd", "none.kvd"}) {
        for (const char* picture : {"absent", "made-before.png"}) {
            const ToolRun run = Kvdtool(ThumbnailerCommand(folder / map, folder / picture, 128));
            EXPECT_EQ(run.status, 1) << map;
            EXPECT_TRUE(Has(run.err, std::string("kvdtool: ") + (folder / map).string() + ": "))
                << run.err;
        }
        EXPECT_FALSE(fs::exists(folder / "absent")) << map;
        EXPECT_EQ(ReadBytes(folder / "made-before.png"), "") << map;
    }
}

// Enlarged, every pixel is one of the picture's own, so the swatches stay
// sharp blocks; by a whole factor and by a broken one.
TEST_F(KvdtoolRenderTest, AnEnlargedPictureKeepsItsPixelsCrisp) {
    const std::string map = FixturePath("map_all_codes.kvd");
    ASSERT_EQ(
        Kvdtool({"render", map, "--overview", "--sheet", "sheet.bmp", "--output", "overview.png"})
            .status,
        0);
    const QImage overview = ReadPicture(folder / "overview.png");
    struct Case {
        const char* size;
        int width;
        int height;
    };
    for (const Case& c : {Case{"1080", 1080, 180}, Case{"1000", 1000, 167}}) {
        const ToolRun run = Kvdtool({"render", map, "--overview", "--sheet", "sheet.bmp", "--size",
                                     c.size, "--output", "large.bmp"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(ReadBytes(folder / "large.bmp").starts_with("BM"));
        const QImage picture = ReadPicture(folder / "large.bmp");
        ASSERT_EQ(picture.width(), c.width) << c.size;
        ASSERT_EQ(picture.height(), c.height) << c.size;
        EXPECT_EQ(ColoursOf(picture), Scaled(overview, c.width, c.height)) << c.size;
    }
}

TEST_F(KvdtoolRenderTest, TilesAndSwatchesComeFromTheSheet) {
    // As on a machine without a desktop session: Qt has nothing to say.
    unsetenv("XDG_RUNTIME_DIR");
    const std::vector<std::string> rows = MapRows(Fixture("map_all_codes.kvd"));
    const ToolRun tiles = Kvdtool(
        {"render", FixturePath("map_all_codes.kvd"), "--sheet", "sheet.bmp", "--output=map.png"});
    EXPECT_EQ(tiles.status, 0) << tiles.err;
    EXPECT_EQ(tiles.out + tiles.err, "");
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

// The picture's format is the one its name asks for.
TEST_F(KvdtoolRenderTest, ABmpNameGetsABmpPictureOfTheSamePixels) {
    const std::string map = FixturePath("map_all_codes.kvd");
    for (const char* name : {"map.png", "map.BMP"}) {
        const ToolRun run =
            Kvdtool({"render", map, "--sheet", "sheet.bmp", "--output", name, "--overview"});
        EXPECT_EQ(run.status, 0) << run.err;
    }
    EXPECT_TRUE(ReadBytes(folder / "map.png").starts_with("\x89PNG"));
    EXPECT_TRUE(ReadBytes(folder / "map.BMP").starts_with("BM"));
    const QImage png(QString::fromStdString((folder / "map.png").string()));
    const QImage bmp(QString::fromStdString((folder / "map.BMP").string()), "BMP");
    EXPECT_EQ(PictureDifference(bmp, MapRows(Fixture("map_all_codes.kvd")), 3, 540, 90), "");
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32));
}

// A page is read as the editor's Open reads it, so its picture is that of the
// document its import saves.
TEST_F(KvdtoolRenderTest, APageIsDrawnAsTheMapItsImportGives) {
    ASSERT_EQ(
        Kvdtool({"import", FixturePath("export_all_codes.html"), "--output", "page.kvd"}).status,
        0);
    for (const char* option : {"--sheet=sheet.bmp", "--overview"}) {
        const std::vector<std::string> common =
            option == std::string("--overview")
                ? std::vector<std::string>{"--sheet", "sheet.bmp", option}
                : std::vector<std::string>{option};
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
             {"render", "a.kvd", "--sheet", "s.bmp"},
             {"render", "a.kvd", "--output", "a.png", "--size"},
             {"render", "a.kvd", "--output", "a.png", "--size", "0"},
             {"render", "a.kvd", "--output", "a.png", "--size=16385"},
             {"render", "a.kvd", "--output", "a.png", "--size", "-128"},
             {"render", "a.kvd", "--output", "a.png", "--size", "128px"},
             {"render", "a.kvd", "--output", "a.png", "--size", ""},
             {"render", "a.kvd", "--output", "a.png", "--size", "99999999999"},
             {"render", "a.kvd", "--output", "a.png", "--size", "64", "--size", "64"},
             {"render", "a.kvd", "--output", "a.jpg"},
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
    EXPECT_TRUE(
        Has(help.out, "Usage: kvdtool render MAP --output FILE.png|FILE.bmp [--sheet FILE]"))
        << help.out;
    EXPECT_TRUE(Has(help.out, "--size N")) << help.out;
    EXPECT_TRUE(
        Has(Kvdtool({"--help"}).out, "render MAP --output FILE.png|FILE.bmp [--sheet FILE]"));
}

// kvdtool diff --picture: the second map as render draws it, with its
// changes picked out, every pixel checked, tiles and swatches, in PNG and BMP.
TEST_F(KvdtoolRenderTest, DiffPicturesDimWhatStayedAndFrameWhatChanged) {
    const std::string document = Fixture("map_all_codes.kvd");
    std::string changed = document;
    std::vector<std::string> rows = MapRows(document);
    Marks marks{true, {}};
    // Cells at the corners, a block, and one in the middle; each takes the
    // next code of the alphabet.
    for (const auto& [column, row] : std::vector<std::pair<int, int>>{
             {0, 0}, {179, 0}, {0, 29}, {179, 29}, {60, 10}, {61, 10}, {61, 11}, {100, 20}}) {
        const std::size_t at = 48 + static_cast<std::size_t>(row) * 181 + column;
        changed[at] = CodeAlphabet[(CodeOfCharacter(changed[at]) + 1) % TILE_CODE_COUNT];
        rows[row][column] = changed[at];
        marks.changed.insert({column, row});
    }
    WriteBytes(folder / "before.kvd", document);
    WriteBytes(folder / "after.kvd", changed);
    const ToolRun tiles = Kvdtool(
        {"diff", "before.kvd", "after.kvd", "--sheet", "sheet.bmp", "--picture", "diff.png"});
    EXPECT_EQ(tiles.status, 1) << tiles.err;
    EXPECT_EQ(PictureDifference(QImage(QString::fromStdString((folder / "diff.png").string())),
                                rows, TILE_SIZE, 5760, 960, marks),
              "");
    const ToolRun swatches = Kvdtool({"diff", "before.kvd", "after.kvd", "--overview", "--sheet",
                                      "sheet.bmp", "--picture", "diff.bmp"});
    EXPECT_EQ(swatches.status, 1) << swatches.err;
    EXPECT_TRUE(ReadBytes(folder / "diff.bmp").starts_with("BM"));
    EXPECT_EQ(PictureDifference(QImage(QString::fromStdString((folder / "diff.bmp").string())),
                                rows, 3, 540, 90, marks),
              "");

    // No difference: everything at half brightness, and exit status 0.
    const ToolRun same = Kvdtool({"diff", "after.kvd", "after.kvd", "--overview", "--sheet",
                                  "sheet.bmp", "--picture", "same.png"});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");
    EXPECT_EQ(PictureDifference(QImage(QString::fromStdString((folder / "same.png").string())),
                                rows, 3, 540, 90, Marks{true, {}}),
              "");
}

// Under address-space limits from too small to start up to enough, each run
// either makes the whole picture (the same bytes as without a limit), or
// fails with its failure status, says it ran out of memory and leaves no
// picture; a run that does not start is one where kvdtool cannot check a
// small map either (its --version needs no memory of the heap, so that no
// longer tells). Never a signal. A large sheet, 8-bit so that it is converted too,
// makes decoding and padding it the largest allocations.
TEST_F(KvdtoolRenderTest, OutOfMemoryAPictureIsAFailureNeverACrash) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#endif
    WriteBytes((folder / "large.bmp").string(),
               BuildBmp({.bitCount = 8, .width = 2048, .height = 2048}));
    WriteBytes(folder / "before.kvd", Fixture("map_all_codes.kvd"));
    std::string changed = Fixture("map_all_codes.kvd");
    changed[48] = changed[48] == 'a' ? 'b' : 'a';  // the first cell
    WriteBytes(folder / "after.kvd", changed);
    const auto underLimit = [this](std::vector<std::string> arguments, int kib) {
        return Kvdtool(std::move(arguments), false, 0,
                       Shell("ulimit -v " + std::to_string(kib) + "; exec \"$0\" \"$@\""));
    };
    const std::string map = FixturePath("map_all_codes.kvd");
    const auto starts = [&](int kib) { return underLimit({"check", map}, kib).status == 0; };
    // The least limit at which kvdtool starts, to the 64 KiB.
    int low = 1024;
    int high = 1024 * 1024;
    ASSERT_TRUE(starts(high));
    while (high - low > 64) {
        (starts((low + high) / 2) ? high : low) = (low + high) / 2;
    }

    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int success;
        int failure;
    };
    for (const Case& c : std::vector<Case>{
             {"tiles as PNG", {"render", map, "--sheet", "sheet.bmp", "--output", "out.png"}, 0, 1},
             {"swatches as BMP from a large sheet",
              {"render", map, "--overview", "--sheet", "large.bmp", "--output", "out.bmp"},
              0,
              1},
             {"a diff's picture",
              {"diff", "before.kvd", "after.kvd", "--sheet", "sheet.bmp", "--picture", "out.png"},
              1,
              2},
         }) {
        const fs::path picture = folder / c.arguments[c.arguments.size() - 1];
        ASSERT_EQ(Kvdtool(c.arguments).status, c.success) << c.name;
        const std::string whole = ReadBytes(picture);
        int outOfMemory = 0;
        int made = 0;
        // Up from just below the start, until three runs in a row succeed.
        for (int kib = high - 512, inARow = 0; inARow < 3 && kib < 4 * 1024 * 1024; kib += 512) {
            fs::remove(picture);
            const ToolRun run = underLimit(c.arguments, kib);
            inARow = run.status == c.success ? inARow + 1 : 0;
            if (run.status == c.success) {
                ++made;
                EXPECT_TRUE(ReadBytes(picture) == whole) << c.name << " at " << kib << " KiB";
            } else if (run.status == c.failure && Has(run.err, "Not enough memory")) {
                ++outOfMemory;
                EXPECT_FALSE(fs::exists(picture)) << c.name << " at " << kib << " KiB";
            } else {
                EXPECT_FALSE(starts(kib))
                    << c.name << " at " << kib << " KiB: status " << run.status << ", " << run.err;
            }
        }
        EXPECT_GT(outOfMemory, 0) << c.name;
        EXPECT_GE(made, 3) << c.name;
    }
}

}  // namespace
