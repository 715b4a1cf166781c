// Runs the built kvdtool on files in a fresh folder, as a user would.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/page_export.h"
#include "tests/kvdtool/kvdtool_fixture.h"
#include "tests/support/test_files.h"

namespace {

// These tests run the built kvdtool in the fixture's fresh folder through Kvdtool, which hands
// back the exit status and the captured standard output and standard error. They compare every
// file the tool writes, byte for byte, against the fixtures or against strings built in the test.
// Each test first writes its inputs into folder, then runs the tool, then reads the results back.
// Some runs go as an ordinary user or under a file-size limit, and those runs compare folder
// listings and the state folder so that a failed run is shown to leave nothing behind.
TEST_F(KvdtoolTest, ExportWritesThePageTheEditorWrites) {
    // With every path named, export reads the template from --template and writes to the file
    // --output= points at. The equals form is accepted here, as well as the separate argument used
    // in other tests.
    const ToolRun named = Kvdtool({"export", FixturePath("map_all_codes.kvd"), "--template",
                                   FixturePath("template.kvt"), "--output=out.html"});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(ReadBytes(folder / "out.html"), Fixture("export_all_codes.html"));

    // The editor's fixed names in the current folder.
    WriteBytes(folder / "pelio.kvt", Fixture("template.kvt"));
    // Only the map is named in the next run, so the template must come from pelio.kvt in the
    // current folder and the page must go to game.html. The non-ASCII map name also has to get
    // through unchanged.
    WriteBytes(folder / "マップ.kvd", Fixture("map_all_codes.kvd"));
    const ToolRun fixed = Kvdtool({"export", "マップ.kvd"});
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(ReadBytes(folder / "game.html"), Fixture("export_all_codes.html"));
    // A successful export prints nothing on either stream.
    EXPECT_EQ(fixed.out + fixed.err, "");
}

// A map.kvd or game.html already in the folder is a level or a page made
// earlier: without --output it is kept, and the message says how to replace it.
TEST_F(KvdtoolTest, ImportAndExportKeepAFileOfTheDefaultNameUnlessOutputNamesIt) {
    WriteBytes(folder / "pelio.kvt", Fixture("template.kvt"));
    // Each case pairs a command that writes to a default name with that name, so one loop covers
    // import, which writes map.kvd, and export, which writes game.html.
    const struct {
        std::vector<std::string> arguments;
        const char* defaultName;
    } cases[] = {
        {{"import", FixturePath("export_all_codes.html")}, "map.kvd"},
        {{"export", FixturePath("map_all_codes.kvd")}, "game.html"},
    };
    for (const auto& c : cases) {
        // The placeholder must still be there after the refused run and must be gone after the run
        // with --output, which tells the two outcomes apart.
        WriteBytes(folder / c.defaultName, "made earlier\n");
        const ToolRun refused = Kvdtool(c.arguments);
        EXPECT_EQ(refused.status, 1) << c.defaultName;
        // The message names the default file and the exact --output argument that would replace
        // it.
        EXPECT_EQ(refused.err, std::string("kvdtool: ") + c.defaultName +
                                   ": already there; give --output " + c.defaultName +
                                   " to replace it\n");
        EXPECT_EQ(ReadBytes(folder / c.defaultName), "made earlier\n");

        std::vector<std::string> replacing = c.arguments;
        // Naming the same default file with --output is the only change to the command, and it is
        // what allows the replacement.
        replacing.insert(replacing.end(), {"--output", c.defaultName});
        const ToolRun replaced = Kvdtool(replacing);
        EXPECT_EQ(replaced.status, 0) << replaced.err;
        EXPECT_NE(ReadBytes(folder / c.defaultName), "made earlier\n");
    }
}

TEST_F(KvdtoolTest, ImportAndResaveGiveTheSavedForm) {
    // With no --output, import writes map.kvd in the current folder.
    const ToolRun imported = Kvdtool({"import", FixturePath("export_all_codes.html")});
    EXPECT_EQ(imported.status, 0) << imported.err;
    std::string expected = Fixture("map_all_codes.kvd");
    // The page cannot carry the cells written as brackets or parentheses, so import brings them
    // back as '.'. The expected document is therefore the fixture with those four characters
    // replaced.
    for (char& byte : expected) {
        if (byte == '(' || byte == ')' || byte == '[' || byte == ']') {
            byte = '.';
        }
    }
    EXPECT_EQ(ReadBytes(folder / "map.kvd"), expected);

    // A lenient document, resaved in place and elsewhere.
    std::string crlf;
    // Each LF becomes CRLF, so the same map sits in a document whose line ends the reader has to
    // accept.
    for (const char byte : Fixture("map_all_codes.kvd")) {
        crlf += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
    }
    WriteBytes(folder / "crlf.kvd", crlf);
    // Resave with --output leaves the source untouched, as the next check shows, and the copy gets
    // the saved form with LF line ends.
    EXPECT_EQ(Kvdtool({"resave", "crlf.kvd", "--output", "copy.kvd"}).status, 0);
    EXPECT_EQ(ReadBytes(folder / "crlf.kvd"), crlf);
    // Without --output, resave rewrites the source itself in the saved form.
    EXPECT_EQ(Kvdtool({"resave", "crlf.kvd"}).status, 0);
    EXPECT_EQ(ReadBytes(folder / "crlf.kvd"), Fixture("map_all_codes.kvd"));
    EXPECT_EQ(ReadBytes(folder / "copy.kvd"), Fixture("map_all_codes.kvd"));
}

TEST_F(KvdtoolTest, CheckReportsProblemsWithFileLineAndColumn) {
    WriteBytes(folder / "short.kvd",
               "maptype = pelio\nmapdata =\n" + std::string(179, '.') + "0\n");
    // Check reads pages as well as documents and prints an ok line for each file with nothing to
    // report.
    const ToolRun clean = Kvdtool({"check", FixturePath("export_all_codes.html")});
    EXPECT_EQ(clean.status, 0);
    EXPECT_TRUE(Has(clean.out, "export_all_codes.html: ok")) << clean.out;

    // Several files are checked in one run. One bad file makes the exit status 1, yet the good
    // file after it is still reported ok.
    const ToolRun found = Kvdtool({"check", "short.kvd", FixturePath("export_all_codes.html")});
    EXPECT_EQ(found.status, 1);
    EXPECT_TRUE(Has(found.out, "short.kvd:3:180: '0' is not a tile code")) << found.out;
    EXPECT_TRUE(Has(found.out, "short.kvd: rows 1 to 29 are missing")) << found.out;
    EXPECT_TRUE(Has(found.out, "export_all_codes.html: ok")) << found.out;
}

TEST_F(KvdtoolTest, AFailureNamesTheFileAndTheSystemsCauseAndKeepsTheOldFile) {
    // A folder named game.html makes any write to that name fail, and the last check shows the
    // failure leaves the folder in place.
    fs::create_directory(folder / "game.html");
    WriteBytes(folder / "map.kvd", Fixture("map_all_codes.kvd"));
    // This template is only its marker line, which is enough for export to get past the template
    // and reach the write.
    WriteBytes(folder / "pelio.kvt", "insert_map_data\n");
    WriteBytes(folder / "page.html", "<html>\n");
    // Reading a FIFO that has no writer would block. The expected message shows the tool refuses
    // it by its file type instead.
    ASSERT_EQ(mkfifo((folder / "fifo.kvd").c_str(), 0666), 0);
    // 16 << 20 is 16 MiB of dots, which together with the header goes over the 16 MiB limit.
    WriteBytes(folder / "huge.kvd", "maptype = pelio\nmapdata =\n" + std::string(16 << 20, '.'));
    // Each command line must exit with failure and print its message: the file's name and, where
    // the system gave one, the cause.
    ExpectEachFails({
        {{"export", "nothing.kvd", "--output", "new.html"},
         "kvdtool: nothing.kvd: cannot read the map document: No such file or directory"},
        {{"export", "map.kvd", "--template", "none.kvt", "--output", "new.html"},
         "kvdtool: none.kvt: cannot read the template: No such file or directory"},
        {{"export", "map.kvd", "--output", "game.html"},
         "kvdtool: game.html: cannot write it: Is a folder"},
        {{"resave", "game.html"}, "kvdtool: game.html: cannot read the map document: Is a folder"},
        {{"import", "page.html", "--output", "new.kvd"},
         "kvdtool: page.html: not a page the editor reads"},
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
    // ro/map.kvd holds the full document and ro/small.kvd a short one, so the two in-place cases
    // below differ in how much old content has to be kept.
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
        // Files open to every user leave the read-only state of ro, not the files' own
        // permissions, as what refuses the ordinary user's writes.
        fs::permissions(folder / name, fs::perms::all);
    }
    WriteBytes(folder / "locked.kvd", "old document");
    MakeReadOnly(folder / "locked.kvd");
    // A read-only folder stops the ordinary user from creating files in it, while the files
    // already inside stay writable.
    MakeReadOnly(folder / "ro");
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        bool asOrdinaryUser;
        std::size_t sizeLimit;  // 0: none
        const char* message;
    };
    // A case runs as the test's own user unless asOrdinaryUser is set. A nonzero sizeLimit caps
    // the size of file the tool may write, so a write of the full document stops short.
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
         {"export", "map.kvd", "--output", "game.html"},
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
        // The listings of both folders taken before and after the run must match, so a failed
        // write leaves no new or partial file behind.
        const std::string before = FolderListing(folder) + FolderListing(folder / "ro");
        // Kvdtool takes the user and the size limit after the arguments; the default call runs
        // with neither.
        const ToolRun run = Kvdtool(c.arguments, c.asOrdinaryUser, c.sizeLimit);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_TRUE(Has(run.err, c.message)) << c.what << ": " << run.err;
        EXPECT_EQ(FolderListing(folder) + FolderListing(folder / "ro"), before) << c.what;
    }
    // After every case, each target still holds its old content byte for byte.
    EXPECT_EQ(ReadBytes(folder / "old.kvd"), "old document");
    EXPECT_EQ(ReadBytes(folder / "locked.kvd"), "old document");
    EXPECT_EQ(ReadBytes(folder / "game.html"), "old page");
    EXPECT_EQ(ReadBytes(folder / "ro/map.kvd"), document);
    EXPECT_EQ(ReadBytes(folder / "ro/small.kvd"), "old document");
    // The kvdedit folder under the state folder must be absent or empty, so the copy kept for an
    // in-place write does not outlive a failed run.
    EXPECT_FALSE(fs::exists(stateFolder / "kvdedit") && !fs::is_empty(stateFolder / "kvdedit"));

    // Without the limit the file in the read-only folder is written in place.
    WriteBytes(folder / "changed.kvd", "maptype = pelio\nmapdata =\n");
    // changed.kvd has a header but no map rows, so its saved form has only '.' in every cell.
    EXPECT_EQ(Kvdtool({"resave", "changed.kvd", "--output", "ro/map.kvd"}, true).status, 0);
    // The saved header is 48 bytes (20 + 1 + 16 + 1 + 10, as in oneValueMap below), so the 180
    // bytes from offset 48 are the first map row, all '.'.
    EXPECT_EQ(ReadBytes(folder / "ro/map.kvd").substr(48, 180), std::string(180, '.'));
}

TEST_F(KvdtoolTest, CheckReportsEveryCellThatOpeningWouldTurnIntoZero) {
    std::string page = Fixture("export_all_codes.html");
    // In map1-3"  VALUE=" the value starts 16 bytes after the name, so the two writes below
    // replace the first two characters of row 3 of stripe 1.
    const std::size_t value = page.find("map1-3\"") + 16;
    page[value] = '0';
    page[value + 1] = '~';
    WriteBytes(folder / "page.html", page);
    const ToolRun run = Kvdtool({"check", "page.html"});
    EXPECT_EQ(run.status, 1);
    // Stripe 1 starts at map column 60, so its first two characters are columns 60 and 61, and
    // each bad character gets its own report.
    EXPECT_TRUE(Has(run.out, "'0' is not a tile code: map column 60, row 3 loads as code 0"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "'~' is not a tile code: map column 61, row 3 loads as code 0"))
        << run.out;
}

// Check of one file at a time: its exit status, phrases its output must hold
// and one it must not, and how many lines hold the first phrase.
TEST_F(KvdtoolTest, CheckTellsWhatEachFileWillBecomeAndExitsByIt) {
    // Rows below 10 get two spaces before VALUE, so the VALUE attribute starts at the same column
    // whether the row number has one digit or two.
    const auto element = [](int stripe, int row, const std::string& value) {
        return "<PARAM NAME=\"map" + std::to_string(stripe) + "-" + std::to_string(row) +
               (row < 10 ? "\"  VALUE=\"" : "\" VALUE=\"") + value + "\">";
    };
    std::string pairs = "<HTML>\n";
    // Each line of pairs.html holds the elements of two consecutive rows of one stripe: 'a' for
    // the even row, 'b' for the odd one.
    for (int stripe = 0; stripe < STRIPE_COUNT; ++stripe) {
        for (int row = 0; row < MAP_ROWS; row += 2) {
            pairs += element(stripe, row, std::string(STRIPE_COLUMNS, 'a')) +
                     element(stripe, row + 1, std::string(STRIPE_COLUMNS, 'b')) + "\n";
        }
    }
    WriteBytes(folder / "pairs.html", pairs);
    WriteBytes(folder / "two.html",
               "<HTML>\n" + element(0, 0, "abcdefghij") + element(0, 1, "klmnopqrst") + "\n");
    WriteBytes(folder / "codes.kvd", Fixture("map_all_codes.kvd"));
    std::string clean = Fixture("map_all_codes.kvd");
    for (char& byte : clean) {
        if (byte == '(' || byte == ')' || byte == '[' || byte == ']') {
            byte = '.';
        }
    }
    WriteBytes(folder / "clean.kvd", clean);
    // café.kvd and the 240-byte name hold the clean document, so only the name itself is left to
    // report, and the exit status stays 0.
    WriteBytes(folder / "café.kvd", clean);
    const std::string longName = std::string(240, 'n') + ".kvd";
    WriteBytes(folder / longName, clean);
    struct Case {
        const char* what;
        std::string file;
        int status;
        std::vector<std::string> phrases;
        std::size_t firstPhraseLines;
        const char* absent;
    };
    // The count of 45 in the first case is one report for each line of pairs.html. codes.kvd
    // expects 20 reports of cells a page cannot carry, while its exit status stays 0.
    const Case cases[] = {
        {"two full elements on each line",
         "pairs.html",
         1,
         {"reads the value of an element to its left"},
         45,
         "ok"},
        {"two short elements on a line",
         "two.html",
         1,
         {"two.html:2:30: row 1 of stripe 0 reads the value of an element to its left: map0-1 "
          "stands at column 55",
          "the value of map0-1 has"},
         1,
         "no line holds map0-1:"},
        {"codes 66 to 69 in a document",
         "codes.kvd",
         0,
         {"cannot go into a page"},
         20,
         "not a tile code"},
        {"a clean document", "clean.kvd", 0, {"clean.kvd: ok"}, 1, "cannot"},
        {"a name code page 932 cannot write",
         "café.kvd",
         0,
         {"café.kvd: the editor cannot open this name: code page 932 cannot write it"},
         1,
         ": ok"},
        {"a full path over 255 bytes",
         longName,
         0,
         {"the editor cannot open this name: its full path has"},
         1,
         ": ok"},
        {"a file that does not open", "missing.kvd", 1, {"cannot be read"}, 1, ": ok"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Kvdtool({"check", c.file});
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.out;
        for (const std::string& phrase : c.phrases) {
            EXPECT_TRUE(Has(run.out, phrase)) << c.what << "\n" << run.out;
        }
        std::size_t lines = 0;
        // The search starts one byte past each match, so every occurrence of the first phrase is
        // counted, even two on one line.
        for (std::size_t at = run.out.find(c.phrases[0]); at != std::string::npos;
             at = run.out.find(c.phrases[0], at + 1)) {
            ++lines;
        }
        EXPECT_EQ(lines, c.firstPhraseLines) << c.what << "\n" << run.out;
        EXPECT_FALSE(Has(run.out, c.absent)) << c.what << "\n" << run.out;
    }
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
    // The document that each oneValue page imports to. Row 0 takes the first 60 'Q's and every
    // other cell is '.', so values of 199, 200 and 5,000 bytes all give the same map.
    std::string oneValueMap = "systemtype = vokkel\n\nmaptype = pelio\n\nmapdata =\n";
    for (int row = 0; row < 30; ++row) {
        oneValueMap +=
            (row == 0 ? std::string(60, 'Q') + std::string(120, '.') : std::string(180, '.')) +
            "\n";
    }
    // folder.kvd is a folder, so its case writes no content, and reading it must fail with the
    // folder message.
    fs::create_directory(folder / "folder.kvd");
    struct Case {
        const char* what;
        const char* name;
        std::optional<std::string> content;  // nothing: no such file
        std::string message;                 // empty: the map is read
        std::string written;                 // the document written, when read
    };
    // A case with no message expects status 0 and exactly the written document. Any other case
    // expects status 1, its file's name, its message, and no out.kvd.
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
        // The file's name decides the command: pages go through import, documents through resave,
        // and both write out.kvd.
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
        // out.kvd is removed after every case, because each failing case checks that no out.kvd
        // exists.
        fs::remove(folder / "out.kvd");
    }

    // No read permission, for a user without it.
    WriteBytes(folder / "secret.kvd", document);
    // With every permission removed, the run as an ordinary user must fail at the read and give
    // the system's cause.
    fs::permissions(folder / "secret.kvd", fs::perms::none);
    const ToolRun secret = Kvdtool({"resave", "secret.kvd", "--output", "out.kvd"}, true);
    EXPECT_EQ(secret.status, 1);
    EXPECT_TRUE(Has(secret.err, "cannot read the map document: Permission denied")) << secret.err;
}

// Each command line with its exit status and a phrase of what it prints (on
// standard output for help, on standard error for wrong usage).
TEST_F(KvdtoolTest, UsageErrorsExitWithTwoAndHelpWithZero) {
    // Help requests exit 0 and print on standard output; usage errors exit 2 and print on standard
    // error.
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* phrase;
    };
    const Case cases[] = {
        {{}, 2, "Usage: kvdtool COMMAND"},
        {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
        {{"export"}, 2, "kvdtool: export: no file given"},
        {{"check"}, 2, "kvdtool: check: no file given"},
        {{"export", "a.kvd", "b.kvd"}, 2, "takes one file; unexpected 'b.kvd'"},
        {{"export", "--bogus", "a.kvd"}, 2, "unknown option '--bogus'"},
        {{"import", "--template", "t", "p.html"}, 2, "unknown option '--template'"},
        {{"export", "a.kvd", "--output", ""}, 2, "'--output' needs a file name, not an empty one"},
        {{"export", "a.kvd", "--template="}, 2, "'--template' needs a file name"},
        {{"resave", "a.kvd", "--output"}, 2, "'--output' needs a file after it"},
        {{"export", "a.kvd", "--output", "x.html", "--output=y.html"},
         2,
         "'--output' is given twice"},
        {{"export", "a.kvd", "--strict", "--strict"}, 2, "'--strict' is given twice"},
        {{"render", "a.kvd", "pt_edit.bmp", "x.png"},
         2,
         "render: takes one file; unexpected 'pt_edit.bmp'"},
        {{"render", "a.kvd", "--sheet", "s.bmp"}, 2, "no file to write given (--output FILE)"},
        {{"render", "a.kvd", "--output", "a.png", "--size", "0"},
         2,
         "render: '--size' needs a whole number from 1 to 16384 after it, not '0'"},
        {{"render", "a.kvd", "--sheet", "s.bmp", "--output", "x.jpg"},
         2,
         "'x.jpg': JPEG blurs the edges of pixel art; name the picture .png or .bmp"},
        {{"render", "a.kvd", "--sheet", "s.bmp", "--output", "x.gif"},
         2,
         "cannot tell the picture's format from its name"},
        {{"render", "a.kvd", "--sheet", "s.bmp", "--output", "a.png", "--overview", "--overview"},
         2,
         "'--overview' is given twice"},
        {{"help", "frobnicate"}, 2, "unknown command 'frobnicate'"},
        {{"--help"}, 0, "Commands:"},
        {{"help"}, 0, "Commands:"},
        {{"help", "render"}, 0, "Usage: kvdtool render MAP"},
        {{"export", "--help"}, 0, "Usage: kvdtool export MAP.kvd"},
        {{"import", "-h"}, 0, "Usage: kvdtool import PAGE"},
        {{"help", "check"}, 0, "Usage: kvdtool check FILE..."},
        {{"resave", "--help"}, 0, "Usage: kvdtool resave MAP.kvd"},
        {{"--version"}, 0, "kvdtool 2.1.0\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Kvdtool(c.arguments);
        // The last argument names the case in failure messages, or "nothing" for the empty command
        // line.
        const std::string what = c.arguments.empty() ? "nothing" : c.arguments.back();
        EXPECT_EQ(run.status, c.status) << what << ": " << run.err;
        EXPECT_TRUE(Has(c.status == 0 ? run.out : run.err, c.phrase))
            << what << ": " << run.out << run.err;
        // Whichever stream does not carry the phrase must stay empty.
        EXPECT_EQ(c.status == 0 ? run.err : run.out, "") << what;
    }
    // Nothing was read or written.
    EXPECT_EQ(FolderListing(folder), "");
}

TEST_F(KvdtoolTest, ExportTellsOfATemplateWithoutItsMarkerLineAndStrictRefusesIt) {
    WriteBytes(folder / "map.kvd", Fixture("map_all_codes.kvd"));
    // plain.kvt has no line starting with insert_map_data, so export warns on standard error,
    // still exits 0 and puts the map's lines after the whole template.
    WriteBytes(folder / "plain.kvt", "<HTML>\n<BODY>\n");
    const ToolRun told = Kvdtool({"export", "map.kvd", "--template", "plain.kvt"});
    EXPECT_EQ(told.status, 0) << told.err;
    EXPECT_TRUE(Has(told.err,
                    "kvdtool: plain.kvt: no line starts with \"insert_map_data\": the "
                    "map's lines follow the whole template"))
        << told.err;
    const std::string exported = Fixture("export_all_codes.html");
    // The template's three lines (the last one empty), then the map's lines.
    EXPECT_TRUE(ReadBytes(folder / "game.html").starts_with("<HTML>\n<BODY>\n\n<!--"));
    // The 15 bytes are "<HTML>\n<BODY>\n" plus the empty line, so everything after them is exactly
    // the map's lines.
    EXPECT_EQ(ReadBytes(folder / "game.html").size(), 15 + PAGE_BODY_BYTES);

    const ToolRun strict =
        Kvdtool({"export", "map.kvd", "--template", "plain.kvt", "--output", "s.html", "--strict"});
    EXPECT_EQ(strict.status, 1);
    EXPECT_TRUE(Has(strict.err, "no page written (--strict)")) << strict.err;
    EXPECT_FALSE(fs::exists(folder / "s.html"));

    WriteBytes(folder / "pelio.kvt", Fixture("template.kvt"));
    // With pelio.kvt holding the marker line, --strict passes without a message and the page
    // matches the fixture.
    const ToolRun marked = Kvdtool({"export", "map.kvd", "--strict", "--output", "m.html"});
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.err, "");
    EXPECT_EQ(ReadBytes(folder / "m.html"), exported);
}

}  // namespace
