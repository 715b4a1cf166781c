#include "formats/page_import.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formats/line_table.h"
#include "formats/page_export.h"
#include "tests/formats/formats_fixture.h"
#include "tests/support/map_texts.h"

namespace {

namespace fs = std::filesystem;

class PageImportTest : public FormatsTest {
  protected:
    // The 60 cells of a stripe's row, written as alphabet characters.
    std::string StripeRow(int stripe, int row) {
        std::string cells;
        for (int i = 0; i < STRIPE_COLUMNS; ++i) {
            cells += CodeAlphabet[Cell(stripe * STRIPE_COLUMNS + i, row)];
        }
        return cells;
    }

    static std::string Padded(const std::string& value) {
        return value + std::string(STRIPE_COLUMNS - value.size(), '.');
    }

    bool Import(const std::string& name, const std::string& text) {
        WriteBytes(folder / name, text);
        UsePath(name);
        return ImportPage();
    }
};

TEST_F(PageImportTest, ReadsEachRowFromTheLastLineHoldingItsKey) {
    FillPattern();  // every cell is rewritten
    UsePath("rules.html");
    WriteBytes(folder / "rules.html", Fixture("page_rules.html"));
    EXPECT_TRUE(ImportPage());
    EXPECT_EQ(warnings, Warnings{});

    const std::map<std::pair<int, int>, std::string> expected = {
        // the value ends at its quote, whose quote and ">" read as code 0
        {{0, 1}, Padded("abc")},
        // text after the value goes on into the row
        {{0, 2}, Padded("abcd...xyz")},
        {{0, 10}, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz12345678"},
        // the later of two lines wins
        {{0, 3}, Padded("second")},
        {{0, 4}, Padded("lower")},
        // a blank before the opening quote
        {{0, 5}, Padded("blank")},
        // no quotes: reading starts two characters after the equals sign
        {{0, 6}, Padded("oquote")},
        // equals signs are counted from the key's length + 1, not from the key
        {{1, 9}, Padded("map1-9")},
        {{2, 0}, "+-*/+-*/+-*/+-*/+-*/+-*/+-*/+-*/+-*/+-*/+-*/+-*/+-*/+-*/+-*/"},
        // a later line with the key but no value leaves the value in place
        {{2, 1}, Padded("kept")},
        {{2, 2}, Padded("crlf")},
        {{2, 29}, "zyxwvutsrqponmlkjihgfedcba987654321ZYXWVUTSRQPONMLKJIHGFEDCB"},
    };
    // Rows not listed, among them 0-7 (the line starting with NAME) and 1-8 (a
    // key at the very end of its line), are empty.
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            const auto found = expected.find({stripe, row});
            const std::string cells =
                found == expected.end() ? std::string(STRIPE_COLUMNS, '.') : found->second;
            EXPECT_EQ(StripeRow(stripe, row), cells) << "map" << stripe << "-" << row;
        }
    }
}

TEST_F(PageImportTest, AnExportedPageImportsToItsMapLessTheCodesAPageCannotCarry) {
    FillPattern();
    WriteBytes(folder / "pelio.kvt", Fixture("template.kvt"));
    ExportPage();
    map.fill(0);
    UsePath("game.html");
    ImportPage();
    EXPECT_EQ(warnings, Warnings{});
    int wrong = 0;
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            const TileCode code = PatternCode(column, row);
            wrong += Cell(column, row) != (code >= FIRST_CODE_NOT_ON_PAGE ? 0 : code);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Several elements on one line, and a map row that spells a key: each page
// with the map it gives, written as the bytes each stripe's row reads.
TEST_F(PageImportTest, SeveralElementsOnALineAndSpelledKeysImportAsTheScanReadsThem) {
    // The 60 bytes from the first value of a line on.
    const auto firstValue = [](const std::string& line) {
        return line.substr(line.find("VALUE=\"") + 7, STRIPE_COLUMNS);
    };
    const std::string a60(STRIPE_COLUMNS, 'a');
    const std::string b60(STRIPE_COLUMNS, 'b');
    struct Row {
        int stripe;
        int row;
        std::string bytes;  // what the row reads, zero bytes past the end
    };
    struct Case {
        const char* what;
        std::string page;
        std::vector<Row> rows;  // every other row reads nothing
    };
    // Every key on a line of its own but row 1 of stripe 0, which ends in
    // "map1-5" so that the closing quote of its value completes that key.
    std::string spelledPage = "<HTML>\n";
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            const bool spells = stripe == 2 && row == 3;
            spelledPage +=
                ParamElement(stripe, row, spells ? std::string(54, 'c') + "map1-5" : a60) + "\n";
        }
    }
    std::vector<Row> spelledRows;
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            spelledRows.push_back(
                {stripe, row, stripe == 2 && row == 3 ? std::string(54, 'c') + "map1-5" : a60});
        }
    }
    const std::string two = ParamElement(0, 0, "abcdefghij") + ParamElement(0, 1, "klmnopqrst");
    const std::string four = ParamElement(0, 0, "ab") + ParamElement(0, 1, "cd") +
                             ParamElement(0, 2, "ef") + ParamElement(0, 3, "gh");
    const std::string full = ParamElement(0, 0, a60) + ParamElement(0, 1, b60);
    const std::string long44 = ParamElement(1, 7, std::string(44, 'x')) + ParamElement(1, 17, "yy");
    const std::string afterQuote = "<PARAM NAME=\"map0-0\" VALUE=\"a\"map0-1\">";
    const Case cases[] = {
        {"two short elements on a line: the second reads the first's value with its markup",
         "<HTML>\n" + two + "\n",
         {{0, 0, firstValue(two)}, {0, 1, firstValue(two)}}},
        {"four short elements on a line: all four read the first's value",
         "<HTML>\n" + four + "\n",
         {{0, 0, firstValue(four)},
          {0, 1, firstValue(four)},
          {0, 2, firstValue(four)},
          {0, 3, firstValue(four)}}},
        {"two full elements on a line: the second reads the first's value",
         "<HTML>\n" + full + "\n",
         {{0, 0, a60}, {0, 1, a60}}},
        {"values of 44 characters, keys of both lengths",
         "<HTML>\n" + long44 + "\n",
         {{1, 7, firstValue(long44)}, {1, 17, firstValue(long44)}}},
        {"a key after the quote that closes a value counts",
         "<HTML>\n" + afterQuote + "\n",
         {{0, 0, firstValue(afterQuote)}, {0, 1, firstValue(afterQuote)}}},
        {"a row that ends in a key's spelling comes back from its page", spelledPage, spelledRows},
    };
    for (const Case& c : cases) {
        char rows[MAP_ROWS][MAP_COLUMNS] = {};
        for (const Row& row : c.rows) {
            row.bytes.copy(&rows[row.row][row.stripe * STRIPE_COLUMNS],
                           std::min<std::size_t>(row.bytes.size(), STRIPE_COLUMNS));
        }
        MapCodes expected{};
        for (int row = 0; row < MAP_ROWS; ++row) {
            for (int column = 0; column < MAP_COLUMNS; ++column) {
                expected[CellIndex(column, row)] = CodeOfCharacter(rows[row][column]);
            }
        }
        const MapParse parse = ParsePage(c.page);
        EXPECT_EQ(parse.problem, FormatProblem::None) << c.what;
        EXPECT_EQ(parse.map, expected) << c.what;
    }
}

TEST_F(PageImportTest, LinesOfAnyLengthAreReadWhole) {
    const std::string value(STRIPE_COLUMNS, 'Q');
    struct Case {
        const char* what;
        std::string line;
        std::string cells;
    };
    const Case cases[] = {
        {"a value at 179 on a 241-character line",
         "<PARAM NAME=\"map1-5\"" + std::string(152, ' ') + "VALUE=\"" + value + "\">", value},
        {"a value cut by the end of a 299-character line",
         "<PARAM NAME=\"map1-5\"" + std::string(252, ' ') + "VALUE=\"" + value.substr(0, 20),
         Padded(value.substr(0, 20))},
        {"a value at 5,000 on a line of 5,100 characters",
         std::string(4960, ' ') + "<PARAM NAME=\"map1-5\" VALUE=\"" + value + "\">" +
             std::string(40, ' '),
         value},
        {"a value of 5,000 characters: its first 60 count",
         "<PARAM NAME=\"map1-5\" VALUE=\"" + value + std::string(4940, 'a') + "\">", value},
        {"a value of 199 bytes", "<PARAM NAME=\"map1-5\" VALUE=\"" + std::string(199, 'Q') + "\">",
         value},
        {"a value of 200 bytes", "<PARAM NAME=\"map1-5\" VALUE=\"" + std::string(200, 'Q') + "\">",
         value},
    };
    for (const Case& c : cases) {
        map.fill(0);
        Import("long.html", "<HTML>\n" + c.line + "\n");
        EXPECT_EQ(warnings, Warnings{}) << c.what;
        EXPECT_EQ(StripeRow(1, 5), c.cells) << c.what;
    }
}

TEST_F(PageImportTest, APageItCannotUseWarnsOnceAndLeavesTheGrid) {
    const std::string param = "<PARAM NAME=\"map0-0\"  VALUE=\"abc\">\n";
    struct Case {
        const char* what;
        std::string text;
        FileWarning warning;
    };
    const Case cases[] = {
        {"a lower-case tag", "<html>\n" + param, FileWarning::WrongFormat},
        {"an indented tag", " <HTML>\n" + param, FileWarning::WrongFormat},
        {"a tag with attributes", "<HTML lang=\"ja\">\n" + param, FileWarning::WrongFormat},
        {"over 16 MiB", "<HTML>\n" + param + std::string(MAX_TEXT_FILE_BYTES, ' '),
         FileWarning::WrongFormat},
    };
    for (const Case& c : cases) {
        FillPattern();
        const auto before = map;
        warnings.clear();
        EXPECT_FALSE(Import("bad.html", c.text)) << c.what;
        EXPECT_EQ(warnings, Warnings{c.warning}) << c.what;
        EXPECT_EQ(map, before) << c.what;
    }

    FillPattern();
    const auto before = map;
    warnings.clear();
    UsePath("missing.html");
    EXPECT_FALSE(ImportPage());
    EXPECT_EQ(warnings, Warnings{FileWarning::FileMissing});
    EXPECT_EQ(map, before);
}

TEST_F(PageImportTest, APageWithoutParamLinesGivesAnEmptyMap) {
    FillPattern();
    EXPECT_TRUE(Import("blank.html", "<HTML>\n<BODY></BODY>\n"));
    EXPECT_EQ(warnings, Warnings{});
    EXPECT_EQ(map, MapCodes{});
}

TEST_F(PageImportTest, NamesEndingInLowerCaseLArePages) {
    EXPECT_TRUE(IsPageName("game.html"));
    EXPECT_TRUE(IsPageName("data.xml"));
    EXPECT_FALSE(IsPageName("GAME.HTML"));
    EXPECT_FALSE(IsPageName("page.htm"));
    EXPECT_FALSE(IsPageName(""));
}

}  // namespace
