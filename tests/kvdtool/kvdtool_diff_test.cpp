// kvdtool diff, cells and merge run as a user (or git) runs them: their
// output against plain models of the maps, their exit statuses, the files
// merge writes (none with --list), and what cells and merge make of files
// that are no whole map.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/map_grid.h"
#include "formats/line_table.h"
#include "formats/map_document.h"
#include "formats/page_export.h"
#include "tests/kvdtool/kvdtool_fixture.h"
#include "tests/support/test_files.h"

namespace {

constexpr char TEMPLATE[] = "<HTML>\ninsert_map_data\n";

// Each cell gets a code drawn evenly from 0 to codes - 1, so codes must be at least one. A fixed
// seed in the caller gives the same map on every run.
MapCodes RandomMap(std::mt19937& random, TileCode codes) {
    std::uniform_int_distribution<TileCode> code(0, codes - 1);
    MapCodes map{};
    for (TileCode& cell : map) {
        cell = code(random);
    }
    return map;
}

// diff --cells as a plain loop over the cells would print it.
std::string CellLines(const MapCodes& before, const MapCodes& after) {
    // Walks the rows in order and, within each row, the columns, so lines come out in that order.
    // Each cell whose code differs gives one line. For example, cell 40,5 going from code 0 to
    // code 4 gives "40,5: . -> d". Equal maps give an empty string, which the tests read as exit
    // status 0.
    std::string lines;
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            const TileCode a = before[CellIndex(column, row)];
            const TileCode b = after[CellIndex(column, row)];
            if (a != b) {
                lines += std::to_string(column) + "," + std::to_string(row) + ": " +
                         CodeAlphabet[a] + " -> " + CodeAlphabet[b] + "\n";
            }
        }
    }
    return lines;
}

// cells as a plain loop over the cells would print them.
std::string CellsOf(const MapCodes& map) {
    // Gives one line for every cell, in the same row-then-column order as CellLines. Cell 3,1 with
    // code 4 gives "3,1 d".
    std::string lines;
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            lines += std::to_string(column) + "," + std::to_string(row) + " " +
                     CodeAlphabet[map[CellIndex(column, row)]] + "\n";
        }
    }
    return lines;
}

// A cell and the code it is given.
struct CellEdit {
    int column;
    int row;
    TileCode code;
};

// The map is taken by value, so the caller's map is left untouched. This lets one base be reused
// for both ours and theirs. If two edits name the same cell, the later one wins.
MapCodes WithCells(MapCodes map, const std::vector<CellEdit>& cells) {
    for (const CellEdit& cell : cells) {
        map[CellIndex(cell.column, cell.row)] = cell.code;
    }
    return map;
}

class KvdtoolDiffTest : public KvdtoolTest {
  protected:
    // Writes the map as a whole map document into the test folder under the given name.
    void WriteDocument(const std::string& name, const MapCodes& map) const {
        WriteBytes(folder / name, MapDocumentText(map));
    }
    // Writes the map as a page built from TEMPLATE.
    void WritePage(const std::string& name, const MapCodes& map) const {
        WriteBytes(folder / name, PageText(TEMPLATE, map));
    }
};

// Random pairs in every mix of documents and pages (pages carry codes 0 to
// 65), identical maps and maps with every cell changed among them.
TEST_F(KvdtoolDiffTest, DiffTellsExactlyTheCellsThatDiffer) {
    std::mt19937 random(1922);
    for (int i = 0; i < 12; ++i) {
        // Codes stay below FIRST_CODE_NOT_ON_PAGE so the same map can be written as a page as well
        // as a document.
        const MapCodes before = RandomMap(random, FIRST_CODE_NOT_ON_PAGE);
        MapCodes after = before;
        // Rounds 0 to 2 change no cell, rounds 3 to 5 change every cell, and rounds 6 to 11 change
        // about one cell in fifty.
        std::bernoulli_distribution change(i < 3 ? 0.0 : i < 6 ? 1.0 : 0.02);
        for (TileCode& cell : after) {
            if (change(random)) {
                // Code c becomes (c + 1 + i) modulo FIRST_CODE_NOT_ON_PAGE. This always differs
                // from c, because 1 + i is at most 12 and below that count. A picked cell is
                // therefore always a real change.
                cell = (cell + 1 + i) % FIRST_CODE_NOT_ON_PAGE;
            }
        }
        // i % 2 and i % 3 together give all four pairings within the first four rounds. Round 0 is
        // kvd/kvd, round 1 is html/html, round 2 is kvd/html and round 3 is html/kvd.
        const std::string a = i % 2 == 0 ? "a.kvd" : "a.html";
        const std::string b = i % 3 == 0 ? "b.kvd" : "b.html";
        // Only the ".html" names end in 'l'.
        if (a.ends_with('l')) {
            WritePage(a, before);
        } else {
            WriteDocument(a, before);
        }
        if (b.ends_with('l')) {
            WritePage(b, after);
        } else {
            WriteDocument(b, after);
        }
        const ToolRun run = Kvdtool({"diff", a, b, "--cells"});
        const std::string expected = CellLines(before, after);
        // diff exits 0 when no cell differs and 1 when any cell does. The error output is shown if
        // the status is wrong.
        EXPECT_EQ(run.status, expected.empty() ? 0 : 1) << a << " " << b << run.err;
        EXPECT_EQ(run.out, expected) << a << " " << b;
        EXPECT_EQ(run.err, "");
        // Without --cells only the exit status is checked, and it follows the same rule.
        EXPECT_EQ(Kvdtool({"diff", a, b}).status, expected.empty() ? 0 : 1);
        // The files are removed so each round leaves the folder with no file from an earlier
        // round.
        fs::remove(folder / a);
        fs::remove(folder / b);
    }
}

TEST_F(KvdtoolDiffTest, DiffGroupsTheChangesIntoRectanglesAndTellsTrouble) {
    const MapCodes before{};
    WriteDocument("a.kvd", before);
    // 12,3 and 13,4 lie in one 2 by 2 block of which two cells changed. 15,3 stands apart, past
    // the unchanged column 14. 99,29 is a corner cell on its own.
    WriteDocument("b.kvd", WithCells(before, {{12, 3, 11}, {13, 4, 11}, {15, 3, 12}, {99, 29, 1}}));
    const ToolRun run = Kvdtool({"diff", "a.kvd", "b.kvd"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "columns 12-13, rows 3-4: 2 of 4 cells changed\n"
              "column 15, row 3: 1 of 1 cell changed\n"
              "column 99, row 29: 1 of 1 cell changed\n");

    // A page whose first line is lowercase "<html>", which is not read as a page.
    WriteBytes(folder / "page.html", "<html>\n");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Each case must exit 2 and print a phrase containing its message on standard error.
    const Case cases[] = {
        {{"diff", "a.kvd", "none.kvd"},
         "kvdtool: none.kvd: cannot read the map document: No such file or directory"},
        {{"diff", "page.html", "a.kvd"}, "kvdtool: page.html: not a page the editor reads"},
        {{"diff", "a.kvd"}, "diff: takes two files; only one given"},
        {{"diff", "a.kvd", "b.kvd", "c.kvd"}, "diff: takes two files; unexpected 'c.kvd'"},
        {{"diff", "a.kvd", "b.kvd", "--sheet", "s.bmp"},
         "--sheet and --overview go with --picture"},
        {{"diff", "a.kvd", "b.kvd", "--picture", "d.png"}, "--picture needs a tile sheet"},
        {{"diff", "a.kvd", "b.kvd", "--picture", "d.jpg", "--sheet", "s.bmp"}, "JPEG"},
        {{"diff", "a.kvd", "b.kvd", "--cells", "--cells"}, "'--cells' is given twice"},
        {{"diff", "a.kvd", "b.kvd", "--picture", "d.png", "--sheet", "none.bmp"},
         "kvdtool: none.bmp: cannot use the tile sheet: No such file or directory"},
    };
    for (const Case& c : cases) {
        const ToolRun failed = Kvdtool(c.arguments);
        EXPECT_EQ(failed.status, 2) << c.message;
        EXPECT_TRUE(Has(failed.err, c.message)) << failed.err;
    }
    // None of the failing runs may leave a picture behind, not even the one whose sheet is
    // missing.
    EXPECT_FALSE(fs::exists(folder / "d.png"));
}

TEST_F(KvdtoolDiffTest, CellsPrintsEveryCellInAFixedOrder) {
    std::mt19937 random(1923);
    // The same map is written as a document and as a page, and both must print the same cells.
    const MapCodes map = RandomMap(random, FIRST_CODE_NOT_ON_PAGE);
    WriteDocument("map.kvd", map);
    WritePage("game.html", map);
    for (const char* name : {"map.kvd", "game.html"}) {
        const ToolRun run = Kvdtool({"cells", name});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, CellsOf(map)) << name;
    }
}

// A file that is no whole map is shown as the line that tells why and its own
// bytes, whatever they hold; one that opens with notes but spells every cell
// stays cells; only a file that cannot be read fails.
TEST_F(KvdtoolDiffTest, CellsShowsAFileThatIsNoWholeMapAsItIs) {
    MapCodes codes{};
    // A code at FIRST_CODE_NOT_ON_PAGE fits in a document but not on a page, so this document uses
    // more than a page could.
    codes[CellIndex(3, 1)] = FIRST_CODE_NOT_ON_PAGE;
    const std::string document = MapDocumentText(codes);
    // Replaces only the first match. from must occur in text, since a failed find passes npos to
    // replace, which throws std::out_of_range.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // Code 0 prints as '.', so this matches row 0, the first row of the document that holds only
    // code 0. Cell 3,1 lies in row 1, so row 1 does not match.
    const std::string row = std::string(MAP_COLUMNS, '.') + "\n";
    std::string crlf;
    // Turns every line feed into a CR LF pair. The cells must still read the same.
    for (const char byte : document) {
        crlf += byte == '\n' ? "\r\n" : std::string(1, byte);
    }
    // Opens like a document but has no "mapdata =" line and holds a NUL byte.
    const std::string binary =
        "maptype = pelio\n" + BinaryGarbage(300) + std::string(1, '\0') + "x";
    // A whole document followed by MAX_TEXT_FILE_BYTES more bytes, so past the limit. Only the
    // first MAX_TEXT_FILE_BYTES bytes are expected after the header.
    const std::string huge = document + std::string(MAX_TEXT_FILE_BYTES, '-');
    const std::string page = PageText(TEMPLATE, MapCodes{});
    constexpr char FOLLOW[] = "; its lines follow as they are\n";
    struct Case {
        const char* name;
        std::string content;
        std::string header;                     // empty: shown as cells
        std::size_t shown = std::string::npos;  // bytes of the file shown after the header
    };
    // In tilde.kvd, "\n" before the row anchors the match at the start of row 0. Its third
    // character, map column 2, becomes '~'. The message counts line columns from 1, so it says
    // column 3.
    const Case cases[] = {
        {"binary.kvd", binary, "not a map document: no line starts with \"mapdata =\""},
        {"huge.kvd", huge,
         "not a map document: larger than the 16 MiB the editor reads; its first 16 MiB follow "
         "as they are\n",
         MAX_TEXT_FILE_BYTES},
        {"short.kvd", replaced(document, row, std::string(100, '.') + "\n"),
         "not a whole map: line 6: row 0 has 100 characters: columns 100 to 179 load as code 0"},
        {"tilde.kvd", replaced(document, "\n" + row, "\n..~" + row.substr(3)),
         "not a whole map: line 6, column 3: '~' is not a tile code: map column 2, row 0 loads as "
         "code 0"},
        {"key.html", replaced(page, "map0-3\"", "mapX-3\""),
         "not a whole map: no line holds map0-3: row 3, columns 0 to 59 load as code 0"},
        {"tag.html", replaced(page, "<HTML>", "<html>"),
         "not a page the editor reads: no line starts with \"<HTML>\""},
        {"long.kvd", replaced(document, row, std::string(200, '.') + "\n"), ""},
        {"crlf.kvd", crlf, ""},
    };
    for (const Case& c : cases) {
        WriteBytes(folder / c.name, c.content);
        const ToolRun run = Kvdtool({"cells", c.name});
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.name;
        // Cases with an empty header must print the cells of codes, as a whole file would.
        if (c.header.empty()) {
            EXPECT_EQ(run.out, CellsOf(codes)) << c.name;
            continue;
        }
        // The header ends with FOLLOW unless it already ends in a line feed, as the huge case does
        // with its own wording.
        const std::string header =
            "kvdtool cells: " + c.header + (c.header.ends_with('\n') ? "" : FOLLOW);
        EXPECT_EQ(run.out.substr(0, header.size()), header) << c.name;
        // The check uses EXPECT_TRUE, so a mismatch reports only the output's size and not
        // megabytes of bytes. When shown is npos, the whole file is compared.
        EXPECT_TRUE(run.out.substr(header.size()) == c.content.substr(0, c.shown))
            << c.name << ": " << run.out.size() << " bytes";
    }

    // A folder and a FIFO under map-like names. Neither holds bytes to show, so both must fail
    // with status 1 and an empty standard output.
    fs::create_directory(folder / "folder.kvd");
    ASSERT_EQ(mkfifo((folder / "fifo.kvd").c_str(), 0600), 0);
    struct Failure {
        const char* name;
        const char* message;
    };
    const Failure failures[] = {
        {"none.kvd", "kvdtool: none.kvd: cannot read the map document: No such file"},
        {"folder.kvd", "kvdtool: folder.kvd: cannot read the map document: Is a folder"},
        {"fifo.kvd", "kvdtool: fifo.kvd: cannot read the map document: Not a regular file"},
    };
    for (const Failure& f : failures) {
        const ToolRun run = Kvdtool({"cells", f.name});
        EXPECT_EQ(run.status, 1) << f.name;
        EXPECT_EQ(run.out, "") << f.name;
        EXPECT_TRUE(Has(run.err, f.message)) << run.err;
    }
}

TEST_F(KvdtoolDiffTest, MergeTakesEachSidesChangesAndKeepsOursInAConflict) {
    const MapCodes base{};
    // Both sides set 30,5 to the same code, which is no conflict. Only theirs sets 20,5 and only
    // ours sets 10,5. At 40,5 the two sides disagree.
    const MapCodes ours = WithCells(base, {{10, 5, 1}, {30, 5, 3}, {40, 5, 4}});
    const MapCodes theirs = WithCells(base, {{20, 5, 2}, {30, 5, 3}, {40, 5, 5}});
    WriteDocument("base.kvd", base);
    WriteDocument("ours.kvd", ours);
    WriteDocument("theirs.kvd", theirs);

    // Elsewhere: OURS is left as it was.
    const ToolRun conflict =
        Kvdtool({"merge", "base.kvd", "ours.kvd", "theirs.kvd", "--output", "merged.kvd"});
    EXPECT_EQ(conflict.status, 1) << conflict.err;
    EXPECT_EQ(conflict.out, "conflict at 40,5: base ., ours d, theirs e\n");
    // The result takes every one-sided change, the agreed change at 30,5, and ours' code at the
    // conflicting 40,5.
    EXPECT_EQ(ReadBytes(folder / "merged.kvd"),
              MapDocumentText(WithCells(base, {{10, 5, 1}, {20, 5, 2}, {30, 5, 3}, {40, 5, 4}})));
    // With --output given, ours.kvd is not written.
    EXPECT_EQ(ReadBytes(folder / "ours.kvd"), MapDocumentText(ours));

    // Over OURS by default, as git's driver expects; a clean merge says nothing.
    const MapCodes clean = WithCells(base, {{20, 5, 2}, {30, 5, 3}});
    // This theirs no longer touches 40,5, so only ours changed that cell and nothing conflicts.
    WriteDocument("theirs.kvd", clean);
    // Without --output the result is written over ours.kvd.
    const ToolRun merged = Kvdtool({"merge", "base.kvd", "ours.kvd", "theirs.kvd"});
    EXPECT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(merged.out + merged.err, "");
    EXPECT_EQ(ReadBytes(folder / "ours.kvd"),
              MapDocumentText(WithCells(base, {{10, 5, 1}, {20, 5, 2}, {30, 5, 3}, {40, 5, 4}})));

    // Documents whatever their names; trouble leaves OURS alone.
    WriteDocument("ours.kvd", ours);
    // A file named ".html" that holds document text is read as a document.
    WriteBytes(folder / "theirs.html", MapDocumentText(clean));
    EXPECT_EQ(Kvdtool({"merge", "base.kvd", "ours.kvd", "theirs.html", "--output", "m.kvd"}).status,
              0);
    // A folder where the output should go, so the write fails.
    fs::create_directory(folder / "folder.kvd");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"merge", "base.kvd", "ours.kvd", "none.kvd"},
         "kvdtool: none.kvd: cannot read the map document: No such file or directory"},
        {{"merge", "base.kvd", "ours.kvd", "theirs.html", "--output", "folder.kvd"},
         "kvdtool: folder.kvd: cannot write it: Is a folder"},
        {{"merge", "base.kvd", "ours.kvd"}, "merge: takes three files; only two given"},
    };
    for (const Case& c : cases) {
        const ToolRun failed = Kvdtool(c.arguments);
        EXPECT_EQ(failed.status, 2) << c.message;
        EXPECT_TRUE(Has(failed.err, c.message)) << failed.err;
    }
    // After each failing run, ours.kvd still holds its own text.
    EXPECT_EQ(ReadBytes(folder / "ours.kvd"), MapDocumentText(ours));
}

// A side that does not spell every cell is refused before anything is
// written; only BASE may be empty, as git gives it for an add/add.
TEST_F(KvdtoolDiffTest, MergeRefusesASideThatIsNoWholeMap) {
    const MapCodes ours = WithCells(MapCodes{}, {{10, 5, 1}});
    const std::string whole = MapDocumentText(WithCells(MapCodes{}, {{20, 5, 2}}));
    // Rows start after the header and are MAP_COLUMNS bytes and a line feed.
    const auto rowStart = [](int row) {
        // Each row takes MAP_COLUMNS + 1 bytes and the last row ends the document. Row r therefore
        // starts MAP_ROWS - r rows before MAP_DOCUMENT_BYTES. This assumes whole is exactly
        // MAP_DOCUMENT_BYTES long.
        return static_cast<std::size_t>(MAP_DOCUMENT_BYTES - (MAP_ROWS - row) * (MAP_COLUMNS + 1));
    };
    std::string tilde = whole;
    tilde[rowStart(20) + 7] = '~';
    struct Case {
        const char* what;
        std::string base;
        std::string ours;
        std::string theirs;
        const char* message;
    };
    const std::string oursText = MapDocumentText(ours);
    const Case cases[] = {
        {"theirs with rows missing", whole, oursText, whole.substr(0, rowStart(20)),
         "kvdtool: theirs.kvd: not a whole map: rows 20 to 29 are missing after the \"mapdata "
         "=\" line: they load as code 0; nothing merged"},
        {"theirs with a short row", whole, oursText,
         whole.substr(0, rowStart(19) + 89) + "\n" + whole.substr(rowStart(20)),
         "kvdtool: theirs.kvd: not a whole map: line 25: row 19 has 89 characters"},
        {"theirs with a byte outside the alphabet", whole, oursText, tilde,
         "kvdtool: theirs.kvd: not a whole map: line 26, column 8: '~' is not a tile code"},
        {"a base that is no map", "version git-lfs pointer 1\n", oursText, whole,
         "kvdtool: base.kvd: not a map document"},
        {"an empty side other than the base", whole, oursText, "",
         "kvdtool: theirs.kvd: not a map document"},
        {"ours with rows missing", whole, oursText.substr(0, rowStart(3)), whole,
         "kvdtool: ours.kvd: not a whole map: rows 3 to 29 are missing"},
    };
    // Every case must exit 2, print nothing on standard output and leave ours.kvd byte for byte as
    // written.
    for (const Case& c : cases) {
        WriteBytes(folder / "base.kvd", c.base);
        WriteBytes(folder / "ours.kvd", c.ours);
        WriteBytes(folder / "theirs.kvd", c.theirs);
        const ToolRun run = Kvdtool({"merge", "base.kvd", "ours.kvd", "theirs.kvd"});
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_EQ(run.out, "") << c.what;
        EXPECT_TRUE(Has(run.err, c.message)) << c.what << ": " << run.err;
        EXPECT_EQ(ReadBytes(folder / "ours.kvd"), c.ours) << c.what;
    }
}

TEST_F(KvdtoolDiffTest, MergeTakesAnEmptyBaseForTheEmptyMap) {
    // Both sides set 50,5 to the same code, so only 40,5 conflicts against the empty base.
    const MapCodes ours = WithCells(MapCodes{}, {{10, 5, 1}, {40, 5, 4}, {50, 5, 6}});
    const MapCodes theirs = WithCells(MapCodes{}, {{20, 5, 2}, {40, 5, 5}, {50, 5, 6}});
    // An empty base is read as the map with every cell at code 0.
    WriteBytes(folder / "base.kvd", "");
    WriteDocument("ours.kvd", ours);
    WriteDocument("theirs.kvd", theirs);
    const ToolRun run = Kvdtool({"merge", "base.kvd", "ours.kvd", "theirs.kvd"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "conflict at 40,5: base ., ours d, theirs e\n");
    // Ours is kept at 40,5 and theirs' one-sided change at 20,5 is added.
    EXPECT_EQ(ReadBytes(folder / "ours.kvd"), MapDocumentText(WithCells(ours, {{20, 5, 2}})));
}

// --list reads the sides as the merge does and prints the merge's lines with
// its status, but leaves every file, and the state folder of backups, as it was.
TEST_F(KvdtoolDiffTest, MergeListPrintsTheMergesConflictsAndWritesNothing) {
    // Base holds code 1 ('a') at 40,5, so the conflict there reports base a.
    const MapCodes base = WithCells(MapCodes{}, {{40, 5, 1}});
    const MapCodes ours = WithCells(base, {{10, 5, 1}, {40, 5, 4}, {3, 29, 7}});
    const MapCodes theirs = WithCells(base, {{20, 5, 2}, {40, 5, 5}, {3, 29, 8}});
    const std::string oursText = MapDocumentText(ours);
    const std::string whole = MapDocumentText(base);
    struct Case {
        const char* what;
        std::string theirs;
        std::vector<std::string> options;
        int status;
        const char* out;
        const char* err;  // a phrase of it; empty: nothing on stderr
    };
    const Case cases[] = {
        {"no conflict", MapDocumentText(WithCells(base, {{20, 5, 2}})), {"--list"}, 0, "", ""},
        {"conflicts",
         MapDocumentText(theirs),
         {"--list"},
         1,
         "conflict at 40,5: base a, ours d, theirs e\n"
         "conflict at 3,29: base ., ours g, theirs h\n",
         ""},
        {"theirs no whole map",
         whole.substr(0, whole.size() - 2 * (MAP_COLUMNS + 1)),
         {"--list"},
         2,
         "",
         "kvdtool: theirs.kvd: not a whole map: rows 28 to 29 are missing"},
        {"theirs no map document",
         "<<<<<<< ours\n",
         {"--list"},
         2,
         "",
         "kvdtool: theirs.kvd: not a map document"},
        {"--output beside it",
         MapDocumentText(theirs),
         {"--list", "--output", "m.kvd"},
         2,
         "",
         "merge: --list writes nothing; --output cannot go with it"},
    };
    for (const Case& c : cases) {
        WriteDocument("base.kvd", base);
        WriteBytes(folder / "ours.kvd", oursText);
        WriteBytes(folder / "theirs.kvd", c.theirs);
        struct stat before {};
        // A file replaced by a rename gets a new inode. An equal inode and equal bytes afterwards
        // show that ours.kvd was not rewritten.
        ASSERT_EQ(stat((folder / "ours.kvd").c_str(), &before), 0);
        // The listings are taken before the run, so any temporary file or backup the run makes
        // would show up as a difference.
        const std::string files = FolderListing(folder);
        const std::string backups = FolderListing(stateFolder);

        std::vector<std::string> arguments = {"merge", "base.kvd", "ours.kvd", "theirs.kvd"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ToolRun run = Kvdtool(arguments);

        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.what;
        // An empty phrase means standard error must be empty.
        EXPECT_TRUE(*c.err == '\0' ? run.err.empty() : Has(run.err, c.err))
            << c.what << ": " << run.err;
        struct stat after {};
        ASSERT_EQ(stat((folder / "ours.kvd").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(ReadBytes(folder / "ours.kvd"), oursText) << c.what;
        EXPECT_EQ(ReadBytes(folder / "theirs.kvd"), c.theirs) << c.what;
        EXPECT_EQ(FolderListing(folder), files) << c.what;
        EXPECT_EQ(FolderListing(stateFolder), backups) << c.what;

        // The merge itself says the same and ends the same, and then writes.
        if (c.options.size() == 1) {
            const ToolRun merged = Kvdtool({"merge", "base.kvd", "ours.kvd", "theirs.kvd"});
            EXPECT_EQ(merged.status, run.status) << c.what;
            EXPECT_EQ(merged.out, run.out) << c.what;
        }
    }
}

}  // namespace
