/*
 * Tests saving and loading the map document through FormatsTest's operations. It covers the exact
 * bytes a save writes, a round trip of every code, and the stamp and content hash a load records.
 * It also covers the lenient texts a load still accepts and the texts and files it refuses with
 * one warning while the grid stays as it was. Last come saves that fail or run in read-only
 * places, where the old file must stay whole and no other file may appear.
 */
#include "formats/map_document.h"

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>

#include "files/file_identity.h"
#include "formats/line_table.h"
#include "tests/formats/formats_fixture.h"
#include "tests/support/map_texts.h"

namespace {

namespace fs = std::filesystem;

class MapDocumentTest : public FormatsTest {
  protected:
    // The pattern's rows, each cut to length characters.
    static std::string PatternRows(int rows = MAP_ROWS, int length = MAP_COLUMNS) {
        // Each line holds RowCharacters' text for one pattern row, cut to length characters and
        // ended with a line feed, so the defaults give a whole map's rows.
        std::string text;
        for (int row = 0; row < rows; ++row) {
            text += RowCharacters(PatternCode, row, 0, length) + "\n";
        }
        return text;
    }

    // Parses text and compares the map with expected cell by cell.
    static void ExpectLoads(const std::string& what, const std::string& text,
                            const std::function<TileCode(int, int)>& expected) {
        const MapParse parse = ParseMapDocument(text);
        ASSERT_EQ(parse.problem, FormatProblem::None) << what;
        // Mismatched cells are counted, not reported one by one, so a wrong parse gives one
        // failure with a count.
        int wrong = 0;
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                wrong += parse.map[CellIndex(column, row)] != expected(column, row);
            }
        }
        EXPECT_EQ(wrong, 0) << what;
    }
};

TEST_F(MapDocumentTest, SavesTheFixedForm) {
    UsePath("empty.kvd");
    EXPECT_TRUE(SaveMapDocument());
    // An empty map saves as the header followed by one line of '.' per row, so code 0 is written
    // as '.'. The whole text must be MAP_DOCUMENT_BYTES long.
    std::string empty = DOCUMENT_HEADER;
    for (int row = 0; row < MAP_ROWS; ++row) {
        empty += std::string(MAP_COLUMNS, '.') + "\n";
    }
    EXPECT_EQ(ReadBytes(folder / "empty.kvd"), empty);
    EXPECT_EQ(empty.size(), static_cast<std::size_t>(MAP_DOCUMENT_BYTES));

    FillPattern();
    UsePath("all_codes.kvd");
    SaveMapDocument();
    // The pattern's save must match the stored fixture byte for byte, and neither save may warn.
    EXPECT_EQ(ReadBytes(folder / "all_codes.kvd"), Fixture("map_all_codes.kvd"));
    EXPECT_EQ(warnings, Warnings{});
}

TEST_F(MapDocumentTest, SaveThenLoadGivesBackEveryCode) {
    FillPattern();
    const auto saved = map;
    UsePath("round.kvd");
    SaveMapDocument();
    // Zeroing the grid first makes sure the load, not the saved map still in place, gives the
    // result.
    map.fill(0);
    LoadMapDocument();
    EXPECT_EQ(map, saved);
    EXPECT_EQ(warnings, Warnings{});
}

// The document keeps to the file a load read: its stamp taken from the
// descriptor and the hash of the very bytes read. A page never becomes that
// file, so its import gives neither and costs no hash.
TEST_F(MapDocumentTest, ALoadGivesTheFileItReadAndItsBytesHashAnImportNeither) {
    FillPattern();
    const std::string text = MapDocumentText(map);
    WriteBytes(folder / "kept.kvd", text);
    // The inode and size that stat reports are what the load's stamp must record.
    struct stat status {};
    ASSERT_EQ(stat((folder / "kept.kvd").c_str(), &status), 0);
    UsePath("kept.kvd");
    const EditorMapRead loaded = ::LoadMapDocument(File());
    ASSERT_TRUE(loaded.Done());
    ASSERT_TRUE(loaded.stamp.has_value());
    EXPECT_EQ(loaded.stamp->inode, static_cast<std::uint64_t>(status.st_ino));
    EXPECT_EQ(loaded.stamp->size, static_cast<std::int64_t>(text.size()));
    EXPECT_EQ(loaded.contentHash, ContentHash(text));
    // Dropping one byte changes the hash, so the hash follows the bytes actually read.
    EXPECT_NE(loaded.contentHash, ContentHash(text.substr(1)));

    WriteBytes(folder / "page.html", PageText("<HTML>\ninsert_map_data\n", map));
    UsePath("page.html");
    const EditorMapRead imported = ::ImportPage(File());
    ASSERT_TRUE(imported.Done());
    EXPECT_FALSE(imported.stamp.has_value());
    // An imported page gives no stamp and a zero hash.
    EXPECT_EQ(imported.contentHash, 0u);
}

TEST_F(MapDocumentTest, LoadsWhatTheEditorAcceptsLeniently) {
    const auto pattern = [](int column, int row) { return PatternCode(column, row); };
    std::string crlf;
    // Every line feed of the header and rows becomes CR LF.
    for (const char byte : DOCUMENT_HEADER + PatternRows()) {
        crlf += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
    }
    ExpectLoads("CR LF line ends", crlf, pattern);
    ExpectLoads("markers reversed, no systemtype, text after the markers",
                "mapdata = rows follow\n" + PatternRows() + "maptype = pelio 2\n", pattern);
    // Rows cut to 100 characters leave columns 100 and beyond at 0.
    ExpectLoads("rows of 100 characters", DOCUMENT_HEADER + PatternRows(MAP_ROWS, 100),
                [](int column, int row) { return column < 100 ? PatternCode(column, row) : 0; });
    // With only 10 rows, rows 10 and beyond stay 0.
    ExpectLoads("10 rows", DOCUMENT_HEADER + PatternRows(10),
                [](int column, int row) { return row < 10 ? PatternCode(column, row) : 0; });
    // Each of the first eight characters of row 0 loads as the code at its index in first, and
    // every other cell stays 0.
    ExpectLoads("bytes outside the alphabet", DOCUMENT_HEADER + "0 \x82\xa0.a\x7f" + "A\n",
                [](int column, int row) {
                    const TileCode first[] = {0, 0, 0, 0, 0, 1, 0, 36};
                    return row == 0 && column < 8 ? first[column] : 0;
                });
}

TEST_F(MapDocumentTest, DocumentsOfAnySizeLoadWhole) {
    // Only 8 rows follow the marker line, at the end of a long file.
    std::string text;
    // 100000 filler lines put the header at the end of the file. Only 8 rows follow, so rows 8 and
    // beyond load as 0.
    for (int line = 0; line < 100000; ++line) {
        text += "filler\n";
    }
    text += "maptype = pelio\nmapdata =\n" + PatternRows(8);
    ExpectLoads("mapdata = on line 100,002", text,
                [](int column, int row) { return row < 8 ? PatternCode(column, row) : 0; });
    ExpectLoads("a comment line of 5,000 bytes",
                std::string(5000, '-') + "\n" + DOCUMENT_HEADER + PatternRows(), PatternCode);
    // RowCharacters gives the whole of row 0, and 4820 '+' lengthen it to 5,000 characters.
    // substr(181) skips the pattern's own row 0 and its line feed, so rows 1 onward follow, and
    // the expected map shows the extra characters change nothing.
    ExpectLoads("a row of 5,000 characters",
                DOCUMENT_HEADER + RowCharacters(PatternCode, 0) + std::string(4820, '+') + "\n" +
                    PatternRows().substr(181),
                PatternCode);
}

TEST_F(MapDocumentTest, AFileItCannotUseWarnsOnceAndLeavesTheGrid) {
    struct Case {
        const char* what;
        std::string text;
        FileWarning warning;
    };
    // Each text either has no line starting exactly with "mapdata =" or passes
    // MAX_TEXT_FILE_BYTES. The load must fail with WrongFormat alone.
    const Case cases[] = {
        {"no mapdata line", "maptype = pelio\n" + PatternRows(), FileWarning::WrongFormat},
        {"a blank before mapdata", "maptype = pelio\n mapdata =\n" + PatternRows(),
         FileWarning::WrongFormat},
        {"neither marker", "systemtype = vokkel\n" + PatternRows(), FileWarning::WrongFormat},
        {"maptype in capitals", "MAPTYPE = PELIO\nmapdata =\n" + PatternRows(),
         FileWarning::WrongFormat},
        {"over 16 MiB", DOCUMENT_HEADER + PatternRows() + std::string(MAX_TEXT_FILE_BYTES, '-'),
         FileWarning::WrongFormat},
    };
    for (const Case& c : cases) {
        WriteBytes(folder / "bad.kvd", c.text);
        UsePath("bad.kvd");
        // The grid holds the pattern before each load, so any cell a failed load wrote would show
        // in the comparison.
        FillPattern();
        const auto before = map;
        warnings.clear();
        EXPECT_FALSE(LoadMapDocument()) << c.what;
        EXPECT_EQ(warnings, Warnings{c.warning}) << c.what;
        EXPECT_EQ(map, before) << c.what;
    }
}

TEST_F(MapDocumentTest, AMissingOrUnreadableFileWarnsThatItIsMissing) {
    // A directory under the document's name fails just as a missing file does, with FileMissing.
    fs::create_directory(folder / "folder.kvd");
    for (const char* name : {"missing.kvd", "folder.kvd"}) {
        UsePath(name);
        FillPattern();
        const auto before = map;
        warnings.clear();
        EXPECT_FALSE(LoadMapDocument()) << name;
        EXPECT_EQ(warnings, Warnings{FileWarning::FileMissing}) << name;
        EXPECT_EQ(map, before) << name;
    }
}

TEST_F(MapDocumentTest, AnOrdinaryUserOpensAReadOnlyDocument) {
    WriteBytes(folder / "read-only.kvd", Fixture("map_all_codes.kvd"));
    MakeReadOnly(folder / "read-only.kvd");
    UsePath("read-only.kvd");
    // The check runs inside AsOrdinaryUser, and the lambda's bool is its verdict: no warning, and
    // two pattern cells in place.
    EXPECT_TRUE(AsOrdinaryUser([this] {
        LoadMapDocument();
        return warnings.empty() && Cell(179, 29) == PatternCode(179, 29) && Cell(1, 0) == 1;
    }));
}

TEST_F(MapDocumentTest, AFailedSaveWarnsAndKeepsTheOldFile) {
    WriteBytes(folder / "read-only.kvd", "old map");
    MakeReadOnly(folder / "read-only.kvd");
    fs::create_directory(folder / "folder.kvd");
    // The folder's listing must be the same after the failed saves, so none of them may leave a
    // file behind.
    const std::string before = FolderListing(folder);
    FillPattern();
    for (const char* name : {"read-only.kvd", "folder.kvd", "no-folder/map.kvd"}) {
        UsePath(name);
        warnings.clear();
        EXPECT_FALSE(SaveMapDocument()) << name;
        EXPECT_EQ(warnings, Warnings{FileWarning::WriteFailed}) << name;
    }
    // The empty name, which the editor gives for a path it cannot convert.
    path.clear();
    warnings.clear();
    EXPECT_FALSE(SaveMapDocument());
    EXPECT_EQ(warnings, Warnings{FileWarning::WriteFailed});
    EXPECT_EQ(ReadBytes(folder / "read-only.kvd"), "old map");
    EXPECT_EQ(FolderListing(folder), before);

    // A write cut short, as on a full disk.
    WriteBytes(folder / "old.kvd", "old map");
    UsePath("old.kvd");
    warnings.clear();
    // A file size limit of 1000 bytes stops the write partway. The save must warn and leave "old
    // map" in place.
    EXPECT_TRUE(WithFileSizeLimit(1000, [this] {
        return !SaveMapDocument() && warnings == Warnings{FileWarning::WriteFailed};
    }));
    EXPECT_EQ(ReadBytes(folder / "old.kvd"), "old map");
}

TEST_F(MapDocumentTest, InAReadOnlyFolderAWritableDocumentSavesInPlaceAndANewOneWarns) {
    fs::create_directory(folder / "shared");
    WriteBytes(folder / "shared/map.kvd", "old map");
    // The file stays writable while its folder becomes read-only. A save in place can then
    // succeed, but a new file cannot be made.
    fs::permissions(folder / "shared/map.kvd", fs::perms::all);
    MakeReadOnly(folder / "shared");
    FillPattern();
    warnings.clear();
    // A write cut short puts the old bytes back; a new file cannot be made.
    EXPECT_TRUE(AsOrdinaryUser([this] {
        UsePath("shared/map.kvd");
        const bool cutKeepsOld =
            WithFileSizeLimit(1000,
                              [this] {
                                  return !SaveMapDocument() &&
                                         warnings == Warnings{FileWarning::WriteFailed};
                              }) &&
            ReadBytes(folder / "shared/map.kvd") == "old map";
        UsePath("shared/new.kvd");
        warnings.clear();
        const bool newWarns = !SaveMapDocument() && warnings == Warnings{FileWarning::WriteFailed};
        UsePath("shared/map.kvd");
        // After both failures, the full save must still succeed in place.
        return cutKeepsOld && newWarns && SaveMapDocument();
    }));
    EXPECT_EQ(ReadBytes(folder / "shared/map.kvd"), Fixture("map_all_codes.kvd"));
    // Only map.kvd remains, so no save left another file in the read-only folder.
    EXPECT_EQ(FolderListing(folder / "shared"), "map.kvd\n");
}

}  // namespace
