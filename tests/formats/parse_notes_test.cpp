// The notes that reading a document or a page makes of what it changes or loses.
#include "formats/map_document.h"
#include "formats/page_import.h"

#include <string>
#include <vector>

#include "formats/map_parse.h"
#include "formats/page_export.h"
#include "tests/formats/formats_fixture.h"
#include "tests/support/map_texts.h"

namespace {

// Where each finding points, and a phrase of its text.
struct Expected {
    // Lines count from 1, and 0, 0 marks a note about the whole text, such as missing rows or a
    // refused format.
    int line;
    // Columns count from 1: in a page, the first character of a value written as "<PARAM
    // NAME=\"map0-1\" VALUE=\"" is column 29, since that prefix is 28 characters.
    int column;
    std::string phrase;
};

class ParseNotesTest : public FormatsTest {
  protected:
    // The count is asserted first, so the loop never indexes past either list; findings must then
    // match in order, each by line, column and a phrase within its text.
    static void ExpectFindings(const std::string& what, const std::vector<ParseNote>& findings,
                               const std::vector<Expected>& expected) {
        ASSERT_EQ(findings.size(), expected.size()) << what << FindingList(findings);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(findings[i].line, expected[i].line) << what << ": " << findings[i].text;
            EXPECT_EQ(findings[i].column, expected[i].column) << what << ": " << findings[i].text;
            EXPECT_NE(findings[i].text.find(expected[i].phrase), std::string::npos)
                << what << ": " << findings[i].text;
        }
    }

    // Lists every finding as line:column text, so a failed count shows what was actually found.
    static std::string FindingList(const std::vector<ParseNote>& findings) {
        std::string list;
        for (const ParseNote& finding : findings) {
            list += "\n  " + std::to_string(finding.line) + ":" + std::to_string(finding.column) +
                    " " + finding.text;
        }
        return list;
    }

    // The notes, or the refusal as the one note.
    static std::vector<ParseNote> Notes(const MapParse& parse) {
        // A refusal becomes one note at 0, 0, so a test can expect it the same way as any other
        // finding.
        if (parse.problem != FormatProblem::None) {
            return {{0, 0, DescribeFormatProblem(parse.problem)}};
        }
        return parse.notes;
    }

    static std::vector<ParseNote> CheckDocument(const std::string& text) {
        return Notes(ParseMapDocument(text));
    }

    static std::vector<ParseNote> CheckPageText(const std::string& text) {
        return Notes(ParsePage(text));
    }

    // Rows of '.' at full width, the form that, as "the saved form" case checks, loads with no
    // findings.
    static std::vector<std::string> EmptyRows() {
        return std::vector<std::string>(MAP_ROWS, std::string(MAP_COLUMNS, '.'));
    }
};

TEST_F(ParseNotesTest, TellsWhatLoadingADocumentWouldChange) {
    std::vector<std::string> damaged = EmptyRows();
    damaged[0] = std::string(100, '.');
    damaged[1] += "extra";
    damaged[2][5] = '0';
    // Column 179 is the last map column, reported as column 180.
    damaged[3][179] = '(';
    damaged[4] += "\r";                         // ignored like a CR LF line end
    damaged[5] = std::string(100, '.') + "\r";  // a short row's line end too
    damaged[6][10] = '\r';                      // within a row, a byte like any other
    std::vector<std::string> tenRows = EmptyRows();
    tenRows.resize(10);

    ExpectFindings("the saved form", CheckDocument(DocumentWithRows(EmptyRows())), {});
    ExpectFindings("damaged rows", CheckDocument(DocumentWithRows(damaged)),
                   {{6, 0, "row 0 has 100 characters: columns 100 to 179 load as code 0"},
                    {7, 181, "row 1 has 185 characters"},
                    {8, 6, "'0' is not a tile code: map column 5, row 2"},
                    {9, 180, "'(' (code 66)"},
                    {11, 0, "row 5 has 100 characters: columns 100 to 179 load as code 0"},
                    {12, 11, "byte 0x0D is not a tile code: map column 10, row 6"}});
    ExpectFindings("10 rows", CheckDocument(DocumentWithRows(tenRows)),
                   {{0, 0, "rows 10 to 29 are missing"}});
    // Without the marker lines the document is refused, and the one note names the line it
    // expects.
    ExpectFindings("no markers", CheckDocument("systemtype = vokkel\n"),
                   {{0, 0, "\"maptype = pelio\""}});
    ExpectFindings("no mapdata line", CheckDocument("maptype = pelio\n"),
                   {{0, 0, "\"mapdata =\""}});
    // A 5,000-byte line ahead of the document must be read whole without producing a finding.
    ExpectFindings("a comment line of 5,000 bytes",
                   CheckDocument(std::string(5000, '-') + "\n" + DocumentWithRows(EmptyRows())),
                   {});
}

TEST_F(ParseNotesTest, ReportsCharactersOneByOneUpToALimit) {
    std::vector<std::string> rows = EmptyRows();
    // All 180 columns hold a character outside the alphabet: the first 20 are reported one by one,
    // and one note counts the other 160.
    rows[0] = std::string(MAP_COLUMNS, '0');
    const std::vector<ParseNote> findings = CheckDocument(DocumentWithRows(rows));
    ASSERT_EQ(findings.size(), 21u);
    EXPECT_EQ(findings[19].column, 20);
    EXPECT_EQ(findings[20].text, "160 more characters outside the alphabet load as code 0");
}

TEST_F(ParseNotesTest, TellsWhatImportingAPageWouldChange) {
    // Every key on its own line, then four kinds of damage.
    std::vector<std::string> lines = {"<HTML>"};
    const std::string value(STRIPE_COLUMNS, 'a');
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            lines.push_back("<PARAM NAME=\"map" + std::to_string(stripe) + "-" +
                            std::to_string(row) + "\" VALUE=\"" + value + "\">");
        }
    }
    lines[2] = "<PARAM NAME=\"map0-1\" VALUE=\"" + value.substr(0, 40) + "\">";
    lines[3] = "<!-- map0-2\" without a value -->";
    lines[35] = "<!-- map1-4 is gone -->";
    lines.push_back("<PARAM NAME=\"map0-0\" VALUE=\"" + value + "\">");
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }

    ExpectFindings("damaged", CheckPageText(text),
                   {{92, 0, "map0-0 is on lines 2, 92: the value on line 92 is used"},
                    {3, 29, "the value of map0-1 has 40 characters"},
                    {4, 0, "map0-2 has no value"},
                    {0, 0, "no line holds map1-4"}});
    ExpectFindings("an exported page", CheckPageText(Fixture("export_all_codes.html")), {});
    lines[1] = "<PARAM NAME=\"map0-0\" VALUE=\"" + value.substr(0, 58) + "0~\">";
    lines.pop_back();
    text.clear();
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    ExpectFindings("characters outside the alphabet", CheckPageText(text),
                   {{2, 87, "'0' is not a tile code: map column 58, row 0 loads as code 0"},
                    {2, 88, "'~' is not a tile code: map column 59, row 0 loads as code 0"},
                    {3, 29, "the value of map0-1 has 40 characters"},
                    {4, 0, "map0-2 has no value"},
                    {0, 0, "no line holds map1-4"}});
    // A lower-case tag is refused, and its note names the tag expected.
    ExpectFindings("no tag", CheckPageText("<html>\n"), {{0, 0, "\"<HTML>\""}});
    // A page holding only the tag is read, but gives one note that no key was found.
    ExpectFindings("no keys", CheckPageText("<HTML>\n"), {{0, 0, "no line holds any map key"}});
}

}  // namespace
