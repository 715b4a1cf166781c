// Runs the built kvdtool on files in a fresh folder, as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/kvdtool/kvdtool_fixture.h"
#include "tests/support/test_files.h"

namespace {

TEST_F(KvdtoolTest, ExportWritesThePageTheEditorWrites) {
    const ToolRun named = Kvdtool({"export", FixturePath("map_all_codes.kvd"), "--template",
                                   FixturePath("template.kvt"), "--output=out.html"});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(ReadBytes(folder / "out.html"), Fixture("export_all_codes.html"));

    // The editor's fixed names in the current folder.
    WriteBytes(folder / "pelio.kvt", Fixture("template.kvt"));
    WriteBytes(folder / "マップ.kvd", Fixture("map_all_codes.kvd"));
    const ToolRun fixed = Kvdtool({"export", "マップ.kvd"});
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(ReadBytes(folder / "game.html"), Fixture("export_all_codes.html"));
    EXPECT_EQ(fixed.out + fixed.err, "");
}

TEST_F(KvdtoolTest, ImportAndResaveGiveTheSavedForm) {
    const ToolRun imported = Kvdtool({"import", FixturePath("export_all_codes.html")});
    EXPECT_EQ(imported.status, 0) << imported.err;
    std::string expected = Fixture("map_all_codes.kvd");
    for (char& byte : expected) {
        if (byte == '(' || byte == ')' || byte == '[' || byte == ']') {
            byte = '.';
        }
    }
    EXPECT_EQ(ReadBytes(folder / "map.kvd"), expected);

    // A lenient document, resaved in place and elsewhere.
    std::string crlf;
    for (const char byte : Fixture("map_all_codes.kvd")) {
        crlf += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
    }
    WriteBytes(folder / "crlf.kvd", crlf);
    EXPECT_EQ(Kvdtool({"resave", "crlf.kvd", "--output", "copy.kvd"}).status, 0);
    EXPECT_EQ(ReadBytes(folder / "crlf.kvd"), crlf);
    EXPECT_EQ(Kvdtool({"resave", "crlf.kvd"}).status, 0);
    EXPECT_EQ(ReadBytes(folder / "crlf.kvd"), Fixture("map_all_codes.kvd"));
    EXPECT_EQ(ReadBytes(folder / "copy.kvd"), Fixture("map_all_codes.kvd"));
}

TEST_F(KvdtoolTest, CheckReportsProblemsWithFileLineAndColumn) {
    WriteBytes(folder / "short.kvd",
               "maptype = pelio\nmapdata =\n" + std::string(179, '.') + "0\n");
    const ToolRun clean = Kvdtool({"check", FixturePath("export_all_codes.html")});
    EXPECT_EQ(clean.status, 0);
    EXPECT_TRUE(Has(clean.out, "export_all_codes.html: ok")) << clean.out;

    const ToolRun found = Kvdtool({"check", "short.kvd", FixturePath("export_all_codes.html")});
    EXPECT_EQ(found.status, 1);
    EXPECT_TRUE(Has(found.out, "short.kvd:3:180: '0' is not a tile code")) << found.out;
    EXPECT_TRUE(Has(found.out, "short.kvd: rows 1 to 29 are missing")) << found.out;
    EXPECT_TRUE(Has(found.out, "export_all_codes.html: ok")) << found.out;
}

TEST_F(KvdtoolTest, AFailureNamesTheFileAndTheReasonAndKeepsTheOldFile) {
    fs::create_directory(folder / "game.html");
    WriteBytes(folder / "map.kvd", Fixture("map_all_codes.kvd"));
    WriteBytes(folder / "pelio.kvt", "insert_map_data\n");
    WriteBytes(folder / "page.html", "<html>\n");
    WriteBytes(folder / "not-utf8-\xff.kvd", Fixture("map_all_codes.kvd"));
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"export", "nothing.kvd"},
         "kvdtool: nothing.kvd: cannot read the map document: no such file"},
        {{"export", "map.kvd", "--template", "none.kvt"},
         "kvdtool: none.kvt: cannot read the template: no such file"},
        {{"export", "map.kvd"}, "kvdtool: game.html: cannot write it: it is a folder"},
        {{"import", "page.html"}, "kvdtool: page.html: not a page the editor reads"},
        {{"resave", "pelio.kvt"}, "kvdtool: pelio.kvt: not a map document"},
        {{"resave", "not-utf8-\xff.kvd"},
         "kvdtool: not-utf8-\xff.kvd: cannot read the map document: its name is not valid"},
        {{"import", FixturePath("export_all_codes.html"), "--output", "no-folder/map.kvd"},
         "kvdtool: no-folder/map.kvd: cannot write it: its folder does not exist"},
    };
    const std::string before = FolderListing(folder);
    for (const Case& c : cases) {
        const ToolRun run = Kvdtool(c.arguments);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_TRUE(Has(run.err, c.message)) << run.err;
    }
    EXPECT_EQ(FolderListing(folder), before);
    EXPECT_TRUE(fs::is_directory(folder / "game.html"));
}

TEST_F(KvdtoolTest, UsageErrorsExitWithTwoAndHelpWithZero) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{},
                                               {"export"},
                                               {"export", "a.kvd", "b.kvd"},
                                               {"export", "--bogus", "a.kvd"},
                                               {"import", "--template", "t", "p.html"},
                                               {"check"},
                                               {"frobnicate"}}) {
        const ToolRun run = Kvdtool(arguments);
        EXPECT_EQ(run.status, 2) << (arguments.empty() ? "" : arguments[0]);
        EXPECT_FALSE(run.err.empty());
    }
    for (const char* command : {"export", "import", "resave", "check"}) {
        const ToolRun run = Kvdtool({command, "--help"});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_TRUE(Has(run.out, std::string("Usage: kvdtool ") + command)) << run.out;
    }
    EXPECT_TRUE(Has(Kvdtool({"--help"}).out, "Commands:"));
    const ToolRun version = Kvdtool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kvdtool 2.1.0\n");
}

}  // namespace
