// The recovery copy in a state home of the test's own: written while the
// map has unsaved changes and removed once it has none, a copy left by an
// ended editor offered at start, one whose editor still runs or that another
// user planted left alone, recovery that cannot work warned of once, and the
// backups that killed saves left told of.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/edit_commands.h"
#include "files/state_folders.h"
#include "formats/map_document.h"
#include "gui/file_commands.h"
#include "gui/recovery.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"
#include "tests/gui/expected_boxes.h"

namespace {

namespace fs = std::filesystem;

const std::string TITLE = std::string(TITLE_PREFIX);
const AskedMessageBox LEFT_BACKUP_WARNING_BOX = Warning(LEFT_BACKUP_WARNING);

class RecoveryTest : public EditorWindowTest {
  protected:
    // The state home; the copies lie in its kvdedit/recovery.
    fs::path home;
    fs::path folder;

    void SetUp() override {
        home = fs::canonical(MakeTestFolder());
        folder = home / "kvdedit/recovery";
        EditorWindowTest::SetUp();
    }

    void TearDown() override {
        EndRecovery(Tested());
        EditorWindowTest::TearDown();
        RemoveTestFolder(home);
    }

    void Start() { RecoverLeftMap(Tested(), home.string()); }

    // The files in the folder, as their names without the run's name.
    std::string Suffixes() const {
        std::vector<std::string> suffixes;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            suffixes.push_back(name.substr(name.find('.', name.find('.') + 1)));
        }
        std::sort(suffixes.begin(), suffixes.end());
        std::string names;
        for (const std::string& suffix : suffixes) {
            names += suffix + " ";
        }
        return names;
    }

    // This run's name in the folder: its lock's, which begins with the process id.
    std::string OwnRun() const {
        const std::string prefix = std::to_string(getpid()) + ".";
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix) && name.ends_with(".lock")) {
                return name.substr(0, name.size() - 5);
            }
        }
        return {};
    }

    // A copy as an editor that has ended left it, its map last written at left.
    void LeaveCopy(const std::string& runName, const MapCodes& map, const std::string& name,
                   std::time_t left = 0) {
        fs::create_directories(folder);
        fs::permissions(home / "kvdedit", fs::perms::owner_all);
        fs::permissions(folder, fs::perms::owner_all);
        WriteBytes(folder / (runName + ".kvd"), MapDocumentText(map));
        WriteBytes(folder / (runName + ".name"), name);
        if (left != 0) {
            const timespec times[2] = {{left, 0}, {left, 0}};
            utimensat(AT_FDCWD, (folder / (runName + ".kvd")).c_str(), times, 0);
        }
    }
};

mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST_F(RecoveryTest, TheCopyFollowsTheUnsavedChangesAndGoesAtTheEnd) {
    Start();
    EXPECT_EQ(Suffixes(), ".lock ");

    ClickViewCell(3, 4);
    WriteRecoveryCopy(Tested());
    EXPECT_EQ(Suffixes(), ".kvd .lock .name ");
    const std::string run = OwnRun();
    EXPECT_EQ(ReadBytes(folder / (run + ".kvd")), MapDocumentText(Tested().document.Editing().map));
    // The default document lies in the folder that was current when it was named.
    EXPECT_EQ(ReadBytes(folder / (run + ".name")),
              "new\nmap.kvd\n\n\n" + fs::current_path().string() + "/map.kvd\n");

    // Undone back to the document: nothing is left to recover.
    ChooseMenuItem(Tested().windows.main, IDM_UNDO);
    EXPECT_EQ(Suffixes(), ".lock ");
    WriteRecoveryCopy(Tested());
    EXPECT_EQ(Suffixes(), ".lock ");

    ClickViewCell(3, 4);
    WriteRecoveryCopy(Tested());
    EndRecovery(Tested());
    EXPECT_EQ(Suffixes(), "");
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
}

TEST_F(RecoveryTest, OnlyItsUserMayReadTheFolderAndTheCopiesWhateverTheUmask) {
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        RemoveTestFolder(home);
        fs::create_directory(home);
        const mode_t before = umask(mask);
        Start();
        ClickViewCell(3, 4);
        WriteRecoveryCopy(Tested());
        const std::string run = OwnRun();
        umask(before);
        EXPECT_EQ(ModeOf(home / "kvdedit"), 0700u) << mask;
        EXPECT_EQ(ModeOf(folder), 0700u) << mask;
        for (const char* suffix : {".kvd", ".name", ".lock"}) {
            EXPECT_EQ(ModeOf(folder / (run + suffix)), 0600u) << mask << suffix;
        }
        EXPECT_TRUE(TakeAskedMessageBoxes().empty());
        EndRecovery(Tested());
    }
}

// "前回保存されなかった地図があります。復元しますか？", the map's name and when it was left.
AskedMessageBox RecoverQuestion(const std::string& name, const std::string& when) {
    return {std::string(RECOVER_QUESTION) + "\n\n" + name + "\n" + when,
            std::string(MESSAGE_CAPTION), MessageBoxKind::QuestionWithCancel};
}

TEST_F(RecoveryTest, LeftCopiesAreOfferedNewestFirstYesTakesNoRemovesAndLaterKeeps) {
    setenv("TZ", "UTC", 1);
    tzset();
    MapCodes one{};
    one[CellIndex(100, 7)] = 42;
    MapCodes two{};
    two[CellIndex(3, 3)] = 7;
    LeaveCopy("1.1", one, "opened\nlevels/one.kvd", 1'000'000'000);
    LeaveCopy("2.2", two, "new\nmap.kvd", 1'000'007'200);
    LeaveCopy("3.3", two, "opened\nlevels/three.kvd", 1'000'003'600);
    // Escape or the close button: later.
    QueueMessageBoxAnswer(MessageBoxAnswer::Cancel);
    QueueMessageBoxAnswer(MessageBoxAnswer::No);
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);

    Start();

    EXPECT_EQ(TakeAskedMessageBoxes(), (std::vector<AskedMessageBox>{
                                           RecoverQuestion("map.kvd", "2001/09/09 03:46"),
                                           RecoverQuestion("levels/three.kvd", "2001/09/09 02:46"),
                                           RecoverQuestion("levels/one.kvd", "2001/09/09 01:46")}));
    EXPECT_EQ(Tested().document.Editing().map, one);
    EXPECT_EQ(Tested().document.Name().shown, "levels/one.kvd");
    EXPECT_TRUE(Tested().document.Name().chosen);
    EXPECT_EQ(WindowCaption(Tested().windows.main), TITLE + "levels/one.kvd] *");
    EXPECT_FALSE(MenuItem(Tested().windows.main, IDM_UNDO)->isEnabled());
    // The copy left for later stays; the others went; this run's lock stays.
    EXPECT_EQ(Suffixes(), ".kvd .lock .name ");
    EXPECT_TRUE(fs::exists(folder / "2.2.kvd"));

    // The next start offers it again.
    EndRecovery(Tested());
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    Start();
    EXPECT_EQ(TakeAskedMessageBoxes(),
              std::vector<AskedMessageBox>{RecoverQuestion("map.kvd", "2001/09/09 03:46")});
    EXPECT_EQ(Tested().document.Editing().map, two);
    EXPECT_FALSE(Tested().document.Name().chosen);
    EXPECT_EQ(Suffixes(), ".lock ");
    unsetenv("TZ");
    tzset();
}

TEST_F(RecoveryTest, TheCopyOfARunningEditorIsNotOffered) {
    LeaveCopy("7.7", MapCodes{1}, "new\nmap.kvd");
    const PrivateFolderOpening opening = OpenStateFolder(home.string(), "recovery");
    ASSERT_NE(opening.folder, nullptr)
        << DescribeStateFolderProblem(opening.path, opening.problem, opening.cause.systemText);
    const std::unique_ptr<FolderLock> running = opening.folder->TryLock("7.7.lock");
    ASSERT_NE(running, nullptr);

    Start();

    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    EXPECT_TRUE(fs::exists(folder / "7.7.kvd"));
    EXPECT_EQ(Tested().document.Editing().map, MapCodes{});
}

// A copy whose map cannot be read goes without a question; one whose name
// was lost is the user's work all the same, offered as a new map.
TEST_F(RecoveryTest, AnUnreadableCopyGoesAndOneWithoutANameIsOfferedAsNew) {
    setenv("TZ", "UTC", 1);
    tzset();
    LeaveCopy("3.3", MapCodes{}, "new\nmap.kvd");
    WriteBytes(folder / "3.3.kvd", BinaryGarbage(300));
    LeaveCopy("4.4", MapCodes{5}, "", 1'000'000'000);
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);

    Start();

    EXPECT_EQ(TakeAskedMessageBoxes(),
              std::vector<AskedMessageBox>{RecoverQuestion("map.kvd", "2001/09/09 01:46")});
    EXPECT_EQ(Tested().document.Editing().map, MapCodes{5});
    EXPECT_EQ(WindowCaption(Tested().windows.main), TITLE + "map.kvd] *");
    EXPECT_FALSE(Tested().document.Name().chosen);
    EXPECT_EQ(Suffixes(), ".lock ");
    unsetenv("TZ");
}

TEST_F(RecoveryTest, ACopyAnotherUserPlantedOrALinkIsNeitherOfferedNorFollowed) {
    const fs::path victim = home / "secret.kvd";
    WriteBytes(victim, "the user's own map");
    LeaveCopy("5.5", MapCodes{1}, "opened\n" + victim.string());
    ASSERT_EQ(chown((folder / "5.5.kvd").c_str(), NOBODY.uid, NOBODY.gid), 0);
    ASSERT_EQ(chown((folder / "5.5.name").c_str(), NOBODY.uid, NOBODY.gid), 0);
    LeaveCopy("6.6", MapCodes{1}, "new\nmap.kvd");
    fs::remove(folder / "6.6.kvd");
    fs::create_symlink(victim, folder / "6.6.kvd");

    Start();

    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    EXPECT_EQ(Tested().document.Editing().map, MapCodes{});
    // Another user's files are not this editor's to remove.
    EXPECT_TRUE(fs::exists(folder / "5.5.kvd"));
    EXPECT_TRUE(fs::is_symlink(folder / "6.6.kvd"));

    // This run's own copy, swapped for a link, is replaced, never written through.
    ClickViewCell(3, 4);
    const std::string run = OwnRun();
    fs::create_symlink(victim, folder / (run + ".kvd"));
    WriteRecoveryCopy(Tested());
    EXPECT_EQ(ReadBytes(victim), "the user's own map");
    EXPECT_FALSE(fs::is_symlink(folder / (run + ".kvd")));
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
}

// A state home where recovery cannot work: warned of once, nothing written
// anywhere, and editing goes on.
TEST_F(RecoveryTest, AStateFolderThatCannotBeTrustedOrMadeIsWarnedOfOnce) {
    const fs::path elsewhere = home / "elsewhere";
    struct Case {
        const char* what;
        std::function<void()> plant;
        fs::path refused;  // the folder named in the details
        std::string_view problem;
    };
    const fs::path program = home / "kvdedit";
    const Case cases[] = {
        {"a link", [&] { fs::create_symlink(elsewhere, program); }, program,
         STATE_FOLDER_LINK_OR_NOT_FOLDER},
        {"a file", [&] { WriteBytes(program, "x"); }, program, STATE_FOLDER_LINK_OR_NOT_FOLDER},
        {"another user's folder",
         [&] {
             mkdir(program.c_str(), 0700);
             chown(program.c_str(), NOBODY.uid, NOBODY.gid);
         },
         program, STATE_FOLDER_OTHER_USERS},
        {"a folder others may write",
         [&] {
             fs::create_directories(folder);
             fs::permissions(folder, fs::perms::all);
         },
         folder, STATE_FOLDER_OTHERS_MAY_WRITE},
    };
    for (const Case& c : cases) {
        RemoveTestFolder(home);
        fs::create_directories(elsewhere);
        c.plant();

        Start();
        for (int put = 0; put < 3; ++put) {
            ClickViewCell(put, 1);
            WriteRecoveryCopy(Tested());
        }

        const std::vector<AskedMessageBox> asked = TakeAskedMessageBoxes();
        EXPECT_EQ(asked, std::vector<AskedMessageBox>{RECOVERY_WARNING_BOX}) << c.what;
        if (!asked.empty()) {
            EXPECT_EQ(asked[0].details, c.refused.string() + "\n" +
                                            std::string(STATE_FOLDER_UNUSABLE) +
                                            std::string(c.problem))
                << c.what;
        }
        EXPECT_TRUE(fs::is_empty(elsewhere)) << c.what;
        EXPECT_EQ(MapCell(Tested().document.Editing().map, 2, MAX_ORIGIN_ROW + 1), 1) << c.what;
        EndRecovery(Tested());
        Tested().recoveryWarned = false;
    }
}

TEST_F(RecoveryTest, WithoutAStateHomeRecoverySaysSoPlainly) {
    RecoverLeftMap(Tested(), "");
    const std::vector<AskedMessageBox> asked = TakeAskedMessageBoxes();
    ASSERT_EQ(asked, std::vector<AskedMessageBox>{RECOVERY_WARNING_BOX});
    EXPECT_EQ(asked[0].details, NO_STATE_HOME);
}

TEST_F(RecoveryTest, ACopyThatCannotBeWrittenWarnsOnceAndEditingGoesOn) {
    Start();
    std::vector<AskedMessageBox> asked;
    EXPECT_TRUE(WithFileSizeLimit(1000, [&] {
        for (int put = 0; put < 3; ++put) {
            ClickViewCell(put, 1);
            WriteRecoveryCopy(Tested());
        }
        asked = TakeAskedMessageBoxes();
        return MapCell(Tested().document.Editing().map, 2, MAX_ORIGIN_ROW + 1) == 1;
    }));
    ASSERT_EQ(asked, std::vector<AskedMessageBox>{RECOVERY_WARNING_BOX});
    // The folder, then why the copy cannot be written there.
    EXPECT_EQ(asked[0].details, folder.string() + "\n" + std::string(FOLDER_NOT_WRITTEN) +
                                    std::string(CAUSE_FILE_TOO_LARGE) + std::string(SENTENCE_END));
}

TEST_F(RecoveryTest, ABackupThatAKilledSaveLeftIsToldWithWhereItIs) {
    const char* before = std::getenv("XDG_STATE_HOME");
    const std::string saved = before != nullptr ? before : "";
    setenv("XDG_STATE_HOME", home.c_str(), 1);
    const PrivateFolderOpening opening = OpenStateFolder(home.string());
    ASSERT_NE(opening.folder, nullptr)
        << DescribeStateFolderProblem(opening.path, opening.problem, opening.cause.systemText);
    ASSERT_TRUE(opening.folder->WriteOwnFile("level.kvd.1.2.backup", "old").Succeeded());
    ASSERT_TRUE(opening.folder->WriteOwnFile("other.kvd.3.4.backup", "old").Succeeded());
    // A save that still runs holds its backup's lock.
    const std::unique_ptr<FolderLock> running = opening.folder->TryLock("other.kvd.3.4.backup");
    ASSERT_NE(running, nullptr);

    TellLeftBackups(Tested());

    const std::vector<AskedMessageBox> asked = TakeAskedMessageBoxes();
    ASSERT_EQ(asked, std::vector<AskedMessageBox>{LEFT_BACKUP_WARNING_BOX});
    // Only the backup that no running save holds.
    EXPECT_EQ(asked[0].details, std::string(LEFT_BACKUPS_INTRO) + "\n" + home.string() +
                                    "/kvdedit/level.kvd.1.2.backup");
    // Told, not removed: the old content is only there.
    EXPECT_TRUE(fs::exists(home / "kvdedit/level.kvd.1.2.backup"));
    if (before != nullptr) {
        setenv("XDG_STATE_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_STATE_HOME");
    }
}

// A recovered map keeps the file its document was: Save asks before writing
// over it once another program has changed it since.
TEST_F(RecoveryTest, ARecoveredMapIsHeldToItsDocumentOnDisk) {
    const fs::path level = home / "level.kvd";
    WriteBytes(level, MapDocumentText(MapCodes{}));
    OpenPath(Tested(), level.string());
    Start();
    ClickViewCell(2, 2);
    WriteRecoveryCopy(Tested());
    const std::string run = OwnRun();
    // The editor ends without a word: its lock goes, its copy stays.
    const std::string name = ReadBytes(folder / (run + ".name"));
    const MapCodes left = Tested().document.Editing().map;
    EndRecovery(Tested());
    LeaveCopy(run, left, name);
    WriteBytes(level, MapDocumentText(MapCodes{5}));

    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    Start();
    TakeAskedMessageBoxes();
    ASSERT_EQ(Tested().document.Name().shown, level.string());
    ASSERT_EQ(MapCell(Tested().document.Editing().map, 2, MAX_ORIGIN_ROW + 2), 1);
    QueueMessageBoxAnswer(MessageBoxAnswer::No);
    ChooseMenuItem(Tested().windows.main, IDM_SAVE);

    // Without the base it was opened from there is no merge to offer.
    EXPECT_EQ(TakeAskedMessageBoxes(),
              std::vector<AskedMessageBox>{CautiousQuestion(
                  "level.kvd" + std::string(CHANGED_ON_DISK_QUESTION_AFTER_NAME))});
    EXPECT_EQ(ReadBytes(level), MapDocumentText(MapCodes{5}));
    EXPECT_NE(name.find("opened\n" + level.string() + "\n\n"), std::string::npos) << name;
}

// One map, one editor: another running editor of this user noted the same
// file; opening it says so and goes on, and the running editors are counted.
TEST_F(RecoveryTest, OpeningAFileThatAnotherEditorHasOpenSaysSo) {
    const fs::path level = home / "level.kvd";
    WriteBytes(level, MapDocumentText(MapCodes{3}));
    Start();
    struct stat file {};
    ASSERT_EQ(stat(level.c_str(), &file), 0);
    const PrivateFolderOpening opening = OpenStateFolder(home.string(), "recovery");
    ASSERT_NE(opening.folder, nullptr);
    const std::unique_ptr<FolderLock> other = opening.folder->TryLock("9.9.lock");
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(opening.folder
                    ->WriteOwnFile("9.9.open",
                                   std::to_string(file.st_dev) + " " + std::to_string(file.st_ino))
                    .Succeeded());
    EXPECT_EQ(RunningEditors(home.string()), 2);

    // By another name of the same file, too.
    const fs::path alias = home / "alias.kvd";
    fs::create_symlink(level, alias);
    OpenPath(Tested(), alias.string());

    EXPECT_EQ(TakeAskedMessageBoxes(),
              std::vector<AskedMessageBox>{
                  Warning("alias.kvd" + std::string(OPEN_ELSEWHERE_WARNING_AFTER_NAME))});
    EXPECT_EQ(Tested().document.Editing().map, MapCodes{3});
    // This editor's own note names the file for the others.
    EXPECT_EQ(ReadBytes(folder / (OwnRun() + ".open")),
              std::to_string(file.st_dev) + " " + std::to_string(file.st_ino));
}

}  // namespace
