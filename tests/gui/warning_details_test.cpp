// What the editor's file warnings tell behind their details button: the full
// name of the file on a line of its own, then the cause in Japanese, for
// failures made for real; the system's words, where it gave them, in brackets.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "files/state_folders.h"
#include "formats/editor_files.h"
#include "formats/line_table.h"
#include "formats/page_export.h"
#include "gui/native_name.h"
#include "gui/warning_details.h"
#include "res/texts.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace {

class WarningDetailsTest : public ::testing::Test {
  protected:
    void SetUp() override { folder = MakeTestFolder(); }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        RemoveTestFolder(folder);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    // The editor's operations, each file named as the editor's converter
    // names it beside the path shown.
    EditorMapRead Load(const std::string& path) {
        const std::string native = NativeNameOrEmpty(path);
        return LoadMapDocument({FilePath{native}, path});
    }
    EditorMapRead Import(const std::string& path) {
        const std::string native = NativeNameOrEmpty(path);
        return ImportPage({FilePath{native}, path});
    }
    EditorFileResult Save(const std::string& path) {
        const std::string native = NativeNameOrEmpty(path);
        return SaveMapDocument({FilePath{native}, path}, map);
    }
    EditorFileResult Export() {
        const std::string templateFile = PathOf(TEMPLATE_NAME);
        const std::string page = PathOf(PAGE_NAME);
        return ExportPage(map, FilePath{templateFile}, FilePath{page});
    }

    fs::path folder;
    MapCodes map{};
};

// The details of a failure of the file at path: its name, then the pieces.
std::string Details(const std::string& path, std::initializer_list<std::string_view> pieces) {
    std::string text = path + "\n";
    for (const std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

TEST_F(WarningDetailsTest, EachFailureNamesTheFileAndItsCause) {
    fs::create_directory(folder / "folder.kvd");
    WriteBytes(folder / "read-only.kvd", "old\n");
    MakeReadOnly(folder / "read-only.kvd");
    WriteBytes(folder / "plain", "not a folder\n");
    WriteBytes(folder / "no-mapdata.kvd", "maptype = pelio\n");
    WriteBytes(folder / "notes.kvd", "notes\n");
    WriteBytes(folder / "notes.html", "<html>\n");
    WriteBytes(folder / "pelio.kvt", std::string(MAX_TEXT_FILE_BYTES + 1, 'x'));
    fs::create_directory(folder / "locked");
    MakeReadOnly(folder / "locked");
    const std::string longName = PathOf(std::string(300, 'a') + ".kvd");
    // "マップ.kvd" in code page 932, shown so; and a lead byte with nothing after it.
    const std::string cp932Name = PathOf("\x83\x7d\x83\x62\x83\x76.kvd");
    const std::string brokenName = PathOf("\x82.kvd");
    const std::string_view end = SENTENCE_END;
    struct Case {
        const char* name;
        std::function<EditorFileResult()> run;
        FileWarning warning;
        std::string details;
    };
    const Case cases[] = {
        {"missing", [&] { return Load(PathOf("missing.kvd")); }, FileWarning::FileMissing,
         Details(PathOf("missing.kvd"), {READ_FAILED_MAP_DOCUMENT, CAUSE_NO_SUCH_FILE, end})},
        {"folder", [&] { return Load(PathOf("folder.kvd")); }, FileWarning::FileMissing,
         Details(PathOf("folder.kvd"), {READ_FAILED_MAP_DOCUMENT, CAUSE_IS_FOLDER, end})},
        // A cause without words of ours: the system's own, in brackets.
        {"below a file", [&] { return Load(PathOf("plain/map.kvd")); }, FileWarning::FileMissing,
         Details(PathOf("plain/map.kvd"), {READ_FAILED_MAP_DOCUMENT, CAUSE_OTHER, SYSTEM_TEXT_OPEN,
                                           "Not a directory", SYSTEM_TEXT_CLOSE, end})},
        {"missing page", [&] { return Import(PathOf("gone.html")); }, FileWarning::FileMissing,
         Details(PathOf("gone.html"), {READ_FAILED_PAGE, CAUSE_NO_SUCH_FILE, end})},
        {"no mapdata line", [&] { return Load(PathOf("no-mapdata.kvd")); },
         FileWarning::WrongFormat,
         Details(PathOf("no-mapdata.kvd"), {FORMAT_NO_MAPDATA_LINE, end})},
        {"no maptype line", [&] { return Load(PathOf("notes.kvd")); }, FileWarning::WrongFormat,
         Details(PathOf("notes.kvd"), {FORMAT_NO_MAPTYPE_LINE, end})},
        {"no page tag", [&] { return Import(PathOf("notes.html")); }, FileWarning::WrongFormat,
         Details(PathOf("notes.html"), {FORMAT_NO_PAGE_TAG, end})},
        {"template over the limit", [&] { return Export(); }, FileWarning::WrongFormat,
         Details(PathOf("pelio.kvt"), {FORMAT_TOO_LARGE, end})},
        {"read-only file", [&] { return Save(PathOf("read-only.kvd")); }, FileWarning::WriteFailed,
         Details(PathOf("read-only.kvd"),
                 {WRITE_FAILED_DETAIL, CAUSE_PERMISSION_DENIED, end, OLD_FILE_KEPT})},
        {"unusable name", [&] { return Save(longName); }, FileWarning::WriteFailed,
         Details(longName, {WRITE_FAILED_DETAIL, CAUSE_UNUSABLE_NAME, end, OLD_FILE_KEPT})},
        {"code page 932 name", [&] { return Load(cp932Name); }, FileWarning::FileMissing,
         Details(cp932Name, {READ_FAILED_MAP_DOCUMENT, CAUSE_NO_SUCH_FILE, end})},
        {"name not code page 932", [&] { return Save(brokenName); }, FileWarning::WriteFailed,
         Details(brokenName, {WRITE_FAILED_DETAIL, CAUSE_UNUSABLE_NAME, end, OLD_FILE_KEPT})},
    };
    for (const Case& c : cases) {
        const EditorFileResult result = c.run();
        EXPECT_EQ(result.warning, c.warning) << c.name;
        EXPECT_EQ(FileOperationDetails(result), c.details) << c.name;
    }
    fs::remove(folder / "pelio.kvt");
    EXPECT_EQ(FileOperationDetails(Export()),
              Details(PathOf("pelio.kvt"), {READ_FAILED_TEMPLATE, CAUSE_NO_SUCH_FILE, end}));
    // In a folder the user may not write, and on a disk that fills up.
    const std::string locked = PathOf("locked/map.kvd");
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return FileOperationDetails(Save(locked)) ==
               Details(locked, {WRITE_FAILED_DETAIL, CAUSE_PERMISSION_DENIED, end, OLD_FILE_KEPT});
    }));
    EXPECT_TRUE(WithFileSizeLimit(1000, [&] {
        return FileOperationDetails(Save(PathOf("full.kvd"))) ==
               Details(PathOf("full.kvd"),
                       {WRITE_FAILED_DETAIL, CAUSE_FILE_TOO_LARGE, end, OLD_FILE_KEPT});
    }));
    EXPECT_EQ(FileOperationDetails(Save(PathOf("done.kvd"))), "");
}

// Failures that leave the old content elsewhere than in the file, which
// only a write in place cut short or a folder's sync can give; their
// outcomes as files/ gives them.
TEST_F(WarningDetailsTest, AWriteTellsWhereTheOldContentIsWhenItCouldNotStay) {
    const std::string path = PathOf("level.kvd");
    const std::string_view end = SENTENCE_END;
    EditorFileResult kept;
    kept.warning = FileWarning::WriteFailed;
    kept.outcome.failedStep = OperationOutcome::Step::Write;
    kept.outcome.path = path;
    kept.outcome.file.cause = FileCause::NoSpace;
    kept.outcome.file.keptIn = "/state/kvdedit/level.kvd.1.2.backup";
    EXPECT_EQ(FileOperationDetails(kept),
              Details(path, {WRITE_FAILED_DETAIL, CAUSE_NO_SPACE, end, OLD_CONTENT_KEPT_BEFORE_PATH,
                             "/state/kvdedit/level.kvd.1.2.backup", OLD_CONTENT_KEPT_AFTER_PATH}));

    EditorFileResult unsynced = kept;
    unsynced.outcome.file.cause = FileCause::Other;
    unsynced.outcome.file.systemText = "Input/output error";
    unsynced.outcome.file.keptIn.clear();
    unsynced.outcome.file.replacedUnsynced = true;
    EXPECT_EQ(FileOperationDetails(unsynced),
              Details(path, {WRITTEN_UNSYNCED, CAUSE_OTHER, SYSTEM_TEXT_OPEN, "Input/output error",
                             SYSTEM_TEXT_CLOSE, end}));
}

// A file written in place (its folder read-only to the user) first copies its
// old content into the state folder; where that cannot be done, nothing is
// written, and the details name that folder and why on the lines after.
TEST_F(WarningDetailsTest, AWriteInPlaceWithoutItsCopyNamesTheStateFolderAndWhy) {
    const std::string path = PathOf("shared.kvd");
    WriteBytes(path, std::string(2000, '.'));
    fs::permissions(path, fs::perms::all);
    const std::string planted = PathOf("planted");
    fs::create_directories(planted + "/kvdedit");
    MakeReadOnly(folder);
    const std::string_view end = SENTENCE_END;
    const std::string failed =
        Details(path, {WRITE_FAILED_DETAIL, CAUSE_BACKUP_NOT_KEPT, end, OLD_FILE_KEPT}) + "\n";
    EXPECT_TRUE(AsOrdinaryUser([&] {
        const std::string ownFolder = StateHome() + "/kvdedit";
        const bool tooLarge = WithFileSizeLimit(1000, [&] {
            return FileOperationDetails(Save(path)) ==
                   failed + ownFolder + "\n" + std::string(FOLDER_NOT_WRITTEN) +
                       std::string(CAUSE_FILE_TOO_LARGE) + std::string(end);
        });
        setenv("XDG_STATE_HOME", planted.c_str(), 1);
        const bool othersFolder =
            FileOperationDetails(Save(path)) == failed + planted + "/kvdedit\n" +
                                                    std::string(STATE_FOLDER_UNUSABLE) +
                                                    std::string(STATE_FOLDER_OTHER_USERS);
        unsetenv("XDG_STATE_HOME");
        unsetenv("HOME");
        const bool noStateHome =
            FileOperationDetails(Save(path)) == failed + std::string(NO_STATE_HOME);
        return tooLarge && othersFolder && noStateHome;
    }));
    EXPECT_EQ(ReadBytes(path), std::string(2000, '.'));
}

// The state folder that recovery cannot make or open: its full name in code
// page 932 ("?" for what it cannot write), then the system's cause, for a
// user whom the permission bits stop.
TEST_F(WarningDetailsTest, AStateFolderThatCannotBeMadeOrOpenedTellsTheSystemsCause) {
    // "状態", named by the system in UTF-8 and shown in code page 932; "é",
    // which code page 932 cannot write, and a byte that is no UTF-8.
    const fs::path unwritable = folder / "\xe7\x8a\xb6\xe6\x85\x8b";
    const fs::path unsearchable = folder / "caf\xc3\xa9\xff";
    fs::create_directory(unwritable);
    fs::create_directory(unsearchable);
    // The ordinary user's own folders: a folder is made only inside one of them.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(unwritable.c_str(), NOBODY.uid, NOBODY.gid), 0);
        ASSERT_EQ(chown(unsearchable.c_str(), NOBODY.uid, NOBODY.gid), 0);
    }
    fs::permissions(unwritable, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(unsearchable, fs::perms::none);
    const std::string denied = std::string(CAUSE_PERMISSION_DENIED) +
                               std::string(SYSTEM_TEXT_OPEN) + "Permission denied" +
                               std::string(SYSTEM_TEXT_CLOSE) + std::string(SENTENCE_END);
    const std::string unusable = "\n" + std::string(STATE_FOLDER_UNUSABLE);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return StateFolderDetails(OpenStateFolder(unwritable.string())) ==
                   folder.string() + "/\x8f\xf3\x91\xd4/kvdedit" + unusable +
                       std::string(STATE_FOLDER_CANNOT_MAKE) + denied &&
               StateFolderDetails(OpenStateFolder(unsearchable.string())) ==
                   folder.string() + "/caf?" + "?/kvdedit" + unusable + denied;
    }));
    fs::permissions(unwritable, fs::perms::owner_all);
    fs::permissions(unsearchable, fs::perms::owner_all);
}

}  // namespace
