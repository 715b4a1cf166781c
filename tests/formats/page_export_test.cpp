/*
 * Tests the page export, which writes the map into a template in place of its "insert_map_data"
 * marker line. ExportPage works on files in the fixture folder, reading pelio.kvt and writing
 * game.html, and PageText works on strings. The hand-checked fixture page fixes the exact bytes of
 * a page. The string cases fix where the body goes, and the failure cases require one warning, the
 * old page kept and the folder listing unchanged.
 */
#include "formats/page_export.h"

#include <string>

#include "formats/line_table.h"
#include "formats/map_files.h"
#include "tests/formats/formats_fixture.h"

namespace {

namespace fs = std::filesystem;

class PageExportTest : public FormatsTest {
  protected:
    // The body that the fixture page holds for the pattern map.
    static std::string PatternBody() {
        const std::string page = Fixture("export_all_codes.html");
        // The head is the template's text before the marker, so its length is where the body
        // starts in the fixture page; this holds only while that page begins with the template's
        // head unchanged.
        const std::string head =
            Fixture("template.kvt").substr(0, Fixture("template.kvt").find("insert_map_data"));
        return page.substr(head.size(), PAGE_BODY_BYTES);
    }
};

TEST_F(PageExportTest, WritesTheHandCheckedPage) {
    // The fixture page was made from the pattern map, so the map must be filled before exporting.
    FillPattern();
    WriteBytes(folder / "pelio.kvt", Fixture("template.kvt"));
    ExportPage();
    EXPECT_EQ(ReadBytes(folder / "game.html"), Fixture("export_all_codes.html"));
    EXPECT_EQ(warnings, Warnings{});
}

TEST_F(PageExportTest, PutsTheBodyInPlaceOfTheFirstMarkerLine) {
    FillPattern();
    const std::string body = PatternBody();
    ASSERT_EQ(body.size(), static_cast<std::size_t>(PAGE_BODY_BYTES));
    struct Case {
        const char* what;
        std::string templateText;
        std::string page;
    };
    // Each line end of the template is kept and one more "\n" follows its last line:
    // "A\ninsert_map_data\nB\n" gives "A\n", the body, then "B\n\n". Without a marker, the
    // template and a "\n" come first and the body follows.
    const Case cases[] = {
        {"head and tail", "A\ninsert_map_data\nB\n", "A\n" + body + "B\n\n"},
        {"marker first", "insert_map_data\nB", body + "B\n"},
        {"marker last", "A\r\ninsert_map_data", "A\r\n" + body},
        {"no marker: the template once, then the body", "A\nB\n", "A\nB\n\n" + body},
        {"a line of 299 characters", std::string(299, 'x') + "\ninsert_map_data",
         std::string(299, 'x') + "\n" + body},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageText(c.templateText, map), c.page) << c.what;
    }
}

TEST_F(PageExportTest, TemplatesOfAnySizePassThroughWhole) {
    FillPattern();
    const std::string body = PatternBody();
    // A line of over 5,000 characters ending in a lone CR must pass through byte for byte, CR
    // included.
    const std::string script = "<SCRIPT>" + std::string(5000, 'x') + "</SCRIPT>\r";
    std::string manyLines;
    // 100,000 short lines on each side of the marker; both copies must come out whole.
    for (int i = 0; i < 100000; ++i) {
        manyLines += "<!-- " + std::to_string(i) + " -->\n";
    }
    EXPECT_EQ(PageText("<HTML>\n" + script + "\ninsert_map_data\n" + script + "\n", map),
              "<HTML>\n" + script + "\n" + body + script + "\n\n");
    EXPECT_EQ(PageText(manyLines + "insert_map_data\n" + manyLines, map),
              manyLines + body + manyLines + "\n");
}

TEST_F(PageExportTest, AnExistingPageIsKeptWhenTheExportFails) {
    struct Case {
        const char* what;
        const char* templateText;  // nullptr: no template
        bool pageReadOnly;
        FileWarning warning;
    };
    // One marker line plus MAX_TEXT_FILE_BYTES more bytes puts the template just over the limit,
    // which is refused as WrongFormat.
    const std::string huge = "insert_map_data\n" + std::string(MAX_TEXT_FILE_BYTES, 'x');
    const Case cases[] = {
        {"no template", nullptr, false, FileWarning::FileMissing},
        {"a template over 16 MiB", huge.c_str(), false, FileWarning::WrongFormat},
        {"a read-only page", "insert_map_data\n", true, FileWarning::WriteFailed},
        {"a write cut short", "insert_map_data\n", false, FileWarning::WriteFailed},
    };
    for (const Case& c : cases) {
        fs::remove(folder / "pelio.kvt");
        if (c.templateText != nullptr) {
            WriteBytes(folder / "pelio.kvt", c.templateText);
        }
        fs::remove(folder / "game.html");
        WriteBytes(folder / "game.html", "old page");
        if (c.pageReadOnly) {
            MakeReadOnly(folder / "game.html");
        }
        // The listing is taken after the old page is in place, so any file the export leaves
        // behind, or any file it removes, shows up as a difference.
        const std::string before = FolderListing(folder);
        warnings.clear();
        // The page is cut short by a file-size limit unless something else fails first.
        EXPECT_TRUE(WithFileSizeLimit(1000, [&] {
            return !ExportPage() && warnings == Warnings{c.warning};
        })) << c.what;
        EXPECT_EQ(ReadBytes(folder / "game.html"), "old page") << c.what;
        EXPECT_EQ(FolderListing(folder), before) << c.what;
    }
}

// A folder where the page goes must fail with WriteFailed and stay a folder.
TEST_F(PageExportTest, APageThatIsAFolderIsNotReplaced) {
    WriteBytes(folder / "pelio.kvt", "insert_map_data\n");
    fs::create_directory(folder / "game.html");
    ExportPage();
    EXPECT_EQ(warnings, Warnings{FileWarning::WriteFailed});
    EXPECT_TRUE(fs::is_directory(folder / "game.html"));
}

TEST_F(PageExportTest, TheTemplateMayBeThePageItself) {
    FillPattern();
    const std::string both = (folder / "page.html").string();
    WriteBytes(both, Fixture("template.kvt"));
    // With one path as both template and page, the template must be read whole before the page is
    // replaced.
    EXPECT_TRUE(WritePage(FilePath{both}, FilePath{both}, map).Succeeded());
    EXPECT_EQ(ReadBytes(both), Fixture("export_all_codes.html"));
}

}  // namespace
