// Runs the built kvdtool on files in a fresh folder, as a user would.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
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

TEST_F(KvdtoolTest, AFailureNamesTheFileAndTheSystemsCauseAndKeepsTheOldFile) {
    fs::create_directory(folder / "game.html");
    WriteBytes(folder / "map.kvd", Fixture("map_all_codes.kvd"));
    WriteBytes(folder / "pelio.kvt", "insert_map_data\n");
    WriteBytes(folder / "page.html", "<html>\n");
    ASSERT_EQ(mkfifo((folder / "fifo.kvd").c_str(), 0666), 0);
    WriteBytes(folder / "huge.kvd", "maptype = pelio\nmapdata =\n" + std::string(16 << 20, '.'));
    ExpectEachFails({
        {{"export", "nothing.kvd"},
         "kvdtool: nothing.kvd: cannot read the map document: No such file or directory"},
        {{"export", "map.kvd", "--template", "none.kvt"},
         "kvdtool: none.kvt: cannot read the template: No such file or directory"},
        {{"export", "map.kvd"}, "kvdtool: game.html: cannot write it: Is a folder"},
        {{"resave", "game.html"}, "kvdtool: game.html: cannot read the map document: Is a folder"},
        {{"import", "page.html"}, "kvdtool: page.html: not a page the editor reads"},
        {{"resave", "pelio.kvt"}, "kvdtool: pelio.kvt: not a map document"},
        {{"resave", "huge.kvd"}, "kvdtool: huge.kvd: larger than the 16 MiB the editor reads"},
        {{"resave", "fifo.kvd"},
         "kvdtool: fifo.kvd: cannot read the map document: Not a regular file"},
        {{"import", FixturePath("export_all_codes.html"), "--output", "no-folder/map.kvd"},
         "kvdtool: no-folder/map.kvd: cannot write it: No such file or directory"},
    });
    EXPECT_TRUE(fs::is_directory(folder / "game.html"));
}

// Each command that writes, as an ordinary user and under a file-size limit:
// the cause in the message and the old file byte for byte as it was.
TEST_F(KvdtoolTest, EveryWritingCommandReportsTheCauseOfAFailedWrite) {
    const std::string document = Fixture("map_all_codes.kvd");
    WriteBytes(folder / "map.kvd", document);
    WriteBytes(folder / "pelio.kvt", Fixture("template.kvt"));
    WriteBytes(folder / "page.html", Fixture("export_all_codes.html"));
    WriteBytes(folder / "old.kvd", "old document");
    WriteBytes(folder / "game.html", "old page");
    fs::create_directory(folder / "ro");
    WriteBytes(folder / "ro/map.kvd", document);
    WriteBytes(folder / "ro/small.kvd", "old document");
    for (const char* name : {"map.kvd", "pelio.kvt", "page.html", "old.kvd", "game.html",
                             "ro/map.kvd", "ro/small.kvd"}) {
        fs::permissions(folder / name, fs::perms::all);
    }
    WriteBytes(folder / "locked.kvd", "old document");
    MakeReadOnly(folder / "locked.kvd");
    MakeReadOnly(folder / "ro");
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        bool asOrdinaryUser;
        std::size_t sizeLimit;  // 0: none
        const char* message;
    };
    const Case cases[] = {
        {"a read-only target",
         {"resave", "map.kvd", "--output", "locked.kvd"},
         false,
         0,
         "kvdtool: locked.kvd: cannot write it: Permission denied"},
        {"a target that is a folder",
         {"resave", "map.kvd", "--output", "ro"},
         false,
         0,
         "kvdtool: ro: cannot write it: Is a folder"},
        {"a new file in a read-only folder",
         {"resave", "map.kvd", "--output", "ro/new.kvd"},
         true,
         0,
         "kvdtool: ro/new.kvd: cannot write it: Permission denied"},
        {"export cut short",
         {"export", "map.kvd"},
         false,
         1000,
         "kvdtool: game.html: cannot write it: File too large"},
        {"import cut short",
         {"import", "page.html", "--output", "old.kvd"},
         false,
         1000,
         "kvdtool: old.kvd: cannot write it: File too large"},
        {"resave cut short",
         {"resave", "map.kvd", "--output", "old.kvd"},
         false,
         1000,
         "kvdtool: old.kvd: cannot write it: File too large"},
        // The old content is kept in a backup first, which the limit cuts too.
        {"in place in a read-only folder, no room for the backup",
         {"resave", "map.kvd", "--output", "ro/map.kvd"},
         true,
         1000,
         "kvdtool: ro/map.kvd: cannot write it: cannot keep a copy of the old content in "},
        {"in place in a read-only folder, cut short",
         {"resave", "map.kvd", "--output", "ro/small.kvd"},
         true,
         1000,
         "kvdtool: ro/small.kvd: cannot write it: File too large"},
    };
    for (const Case& c : cases) {
        const std::string before = FolderListing(folder) + FolderListing(folder / "ro");
        const ToolRun run = Kvdtool(c.arguments, c.asOrdinaryUser, c.sizeLimit);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_TRUE(Has(run.err, c.message)) << c.what << ": " << run.err;
        EXPECT_EQ(FolderListing(folder) + FolderListing(folder / "ro"), before) << c.what;
    }
    EXPECT_EQ(ReadBytes(folder / "old.kvd"), "old document");
    EXPECT_EQ(ReadBytes(folder / "locked.kvd"), "old document");
    EXPECT_EQ(ReadBytes(folder / "game.html"), "old page");
    EXPECT_EQ(ReadBytes(folder / "ro/map.kvd"), document);
    EXPECT_EQ(ReadBytes(folder / "ro/small.kvd"), "old document");
    EXPECT_FALSE(fs::exists(stateFolder / "kvdedit") && !fs::is_empty(stateFolder / "kvdedit"));

    // Without the limit the file in the read-only folder is written in place.
    WriteBytes(folder / "changed.kvd", "maptype = pelio\nmapdata =\n");
    EXPECT_EQ(Kvdtool({"resave", "changed.kvd", "--output", "ro/map.kvd"}, true).status, 0);
    EXPECT_EQ(ReadBytes(folder / "ro/map.kvd").substr(48, 180), std::string(180, '.'));
}

TEST_F(KvdtoolTest, CheckReportsEveryCellThatOpeningWouldTurnIntoZero) {
    std::string page = Fixture("export_all_codes.html");
    const std::size_t value = page.find("map1-3\"") + 16;
    page[value] = '0';
    page[value + 1] = '~';
    WriteBytes(folder / "page.html", page);
    const ToolRun run = Kvdtool({"check", "page.html"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.out, "'0' is not a tile code: map column 60, row 3 loads as code 0"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "'~' is not a tile code: map column 61, row 3 loads as code 0"))
        << run.out;
}

// Files of every kind a user's disk may hold, read by resave (documents) and
// import (pages): the exact document written, or the message and no file.
TEST_F(KvdtoolTest, BadInputsGiveAClearMessageOrTheExactMap) {
    const std::string document = Fixture("map_all_codes.kvd");
    const std::string page = Fixture("export_all_codes.html");
    // The document the import of export_all_codes.html writes: codes 66-69 as 0.
    std::string imported = document;
    for (char& byte : imported) {
        if (byte == '(' || byte == ')' || byte == '[' || byte == ']') {
            byte = '.';
        }
    }
    const std::string garbage = BinaryGarbage(4096);
    std::string manyLines;
    for (int i = 0; i < 100000; ++i) {
        manyLines += "line " + std::to_string(i) + "\n";
    }
    const std::string filler(1000000, '-');
    // A page holding one value of the given length for map0-0, all 'Q'.
    const auto oneValue = [](std::size_t length) {
        return "<HTML>\n<PARAM NAME=\"map0-0\" VALUE=\"" + std::string(length, 'Q') + "\">\n";
    };
    std::string oneValueMap = "systemtype = vokkel\n\nmaptype = pelio\n\nmapdata =\n";
    for (int row = 0; row < 30; ++row) {
        oneValueMap +=
            (row == 0 ? std::string(60, 'Q') + std::string(120, '.') : std::string(180, '.')) +
            "\n";
    }
    fs::create_directory(folder / "folder.kvd");
    struct Case {
        const char* what;
        const char* name;
        std::optional<std::string> content;  // nothing: no such file
        std::string message;                 // empty: the map is read
        std::string written;                 // the document written, when read
    };
    const Case cases[] = {
        {"missing", "missing.kvd", std::nullopt, "No such file or directory", ""},
        {"a folder", "folder.kvd", std::nullopt, "Is a folder", ""},
        {"empty", "empty.kvd", "", "not a map document", ""},
        {"binary garbage", "garbage.kvd", garbage, "not a map document", ""},
        {"a zero byte early", "zero.kvd", "maptype = pelio\n" + std::string(1, '\0') + document,
         "not a map document", ""},
        {"over 16 MiB", "huge.kvd", document + std::string(16 << 20, '.'), "larger than the 16 MiB",
         ""},
        {"a line of 1 MB", "long.kvd", filler + "\n" + document, "", document},
        {"100,000 lines", "lines.kvd", manyLines + document, "", document},
        {"a value of 199 bytes", "v199.html", oneValue(199), "", oneValueMap},
        {"a value of 200 bytes", "v200.html", oneValue(200), "", oneValueMap},
        {"a value of 5,000 bytes", "v5000.html", oneValue(5000), "", oneValueMap},
        {"the map at the end of a 1 MB page", "big.html", "<HTML>\n" + filler + "\n" + page, "",
         imported},
        {"a page over 16 MiB", "huge.html", page + std::string(16 << 20, ' '),
         "larger than the 16 MiB", ""},
    };
    for (const Case& c : cases) {
        if (c.content) {
            WriteBytes(folder / c.name, *c.content);
        }
        const std::string command = IsPage(c.name) ? "import" : "resave";
        const ToolRun run = Kvdtool({command, c.name, "--output", "out.kvd"});
        if (c.message.empty()) {
            EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
            EXPECT_EQ(ReadBytes(folder / "out.kvd"), c.written) << c.what;
        } else {
            EXPECT_EQ(run.status, 1) << c.what;
            EXPECT_TRUE(Has(run.err, std::string("kvdtool: ") + c.name + ": ")) << run.err;
            EXPECT_TRUE(Has(run.err, c.message)) << c.what << ": " << run.err;
            EXPECT_FALSE(fs::exists(folder / "out.kvd")) << c.what;
        }
        fs::remove(folder / "out.kvd");
    }

    // No read permission, for a user without it.
    WriteBytes(folder / "secret.kvd", document);
    fs::permissions(folder / "secret.kvd", fs::perms::none);
    const ToolRun secret = Kvdtool({"resave", "secret.kvd", "--output", "out.kvd"}, true);
    EXPECT_EQ(secret.status, 1);
    EXPECT_TRUE(Has(secret.err, "cannot read the map document: Permission denied")) << secret.err;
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
