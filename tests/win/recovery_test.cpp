// The recovery copy in a state folder of the test's own: written while the
// map has unsaved changes and removed once it has none, a copy left by an
// ended editor offered at start, one whose editor still runs left alone, and
// a copy that cannot be written warned of once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/command_ids.h"
#include "core/edit_commands.h"
#include "formats/map_document.h"
#include "platform/menu.h"
#include "platform/state_folders.h"
#include "tests/win/editor_window_test.h"
#include "tests/win/expected_boxes.h"
#include "win/recovery.h"

namespace {

namespace fs = std::filesystem;

const std::string TITLE = std::string(TITLE_PREFIX);

class RecoveryTest : public EditorWindowTest {
  protected:
    fs::path folder;

    void SetUp() override {
        folder = fs::canonical(MakeTestFolder());
        EditorWindowTest::SetUp();
    }

    void TearDown() override {
        EndRecovery(Session());
        EditorWindowTest::TearDown();
        RemoveTestFolder(folder);
    }

    // The copies in the folder, as their file names without the run's name.
    std::string Suffixes() const {
        std::string names;
        for (const std::string& name : FileNamesIn(folder.string())) {
            names += name.substr(name.find('.', name.find('.') + 1)) + " ";
        }
        return names;
    }

    // A copy as an editor that has ended left it.
    void LeaveCopy(const std::string& runName, const MapCodes& map, const std::string& name) {
        WriteBytes(folder / (runName + ".kvd"), MapDocumentText(map));
        WriteBytes(folder / (runName + ".name"), name);
    }
};

TEST_F(RecoveryTest, TheCopyFollowsTheUnsavedChangesAndGoesAtTheEnd) {
    StartRecovery(Session(), folder.string());
    EXPECT_EQ(Suffixes(), ".lock ");

    ClickViewCell(3, 4);
    WriteRecoveryCopy(Session());
    EXPECT_EQ(Suffixes(), ".kvd .lock .name ");
    const std::string run = Session().recovery.runName;
    EXPECT_EQ(ReadBytes(folder / (run + ".kvd")), MapDocumentText(Session().editor.map));
    EXPECT_EQ(ReadBytes(folder / (run + ".name")), "new\nmap.kvd");

    // Undone back to the document: nothing is left to recover.
    ChooseMenuItem(Session().windows.main, IDM_UNDO);
    EXPECT_EQ(Suffixes(), ".lock ");
    WriteRecoveryCopy(Session());
    EXPECT_EQ(Suffixes(), ".lock ");

    ClickViewCell(3, 4);
    WriteRecoveryCopy(Session());
    EndRecovery(Session());
    EXPECT_EQ(Suffixes(), "");
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
}

TEST_F(RecoveryTest, ALeftCopyIsOfferedYesBringsItBackMarkedAndNoRemovesIt) {
    MapCodes left{};
    left[CellIndex(100, 7)] = 42;
    LeaveCopy("1.1", left, "opened\nlevels/one.kvd");
    LeaveCopy("2.2", left, "new\nmap.kvd");
    QueueMessageBoxAnswer(MessageBoxAnswer::No);
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);

    StartRecovery(Session(), folder.string());

    EXPECT_EQ(TakeAskedMessageBoxes(),
              (std::vector<AskedMessageBox>{RECOVER_QUESTION_BOX, RECOVER_QUESTION_BOX}));
    EXPECT_EQ(Session().editor.map, left);
    EXPECT_EQ(Session().documentPath, "map.kvd");
    EXPECT_FALSE(Session().documentChosen);
    EXPECT_EQ(WindowCaption(Session().windows.main), TITLE + "map.kvd] *");
    EXPECT_FALSE(MenuCommandEnabled(Session().windows.main, IDM_UNDO));
    // Both left copies went; this run's lock stays.
    EXPECT_EQ(Suffixes(), ".lock ");
}

TEST_F(RecoveryTest, TheCopyOfARunningEditorIsNotOffered) {
    const std::unique_ptr<FolderLock> running = FolderLock::TryTake((folder / "7.7.lock").string());
    ASSERT_NE(running, nullptr);
    LeaveCopy("7.7", MapCodes{1}, "new\nmap.kvd");

    StartRecovery(Session(), folder.string());

    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    EXPECT_TRUE(fs::exists(folder / "7.7.kvd"));
    EXPECT_EQ(Session().editor.map, MapCodes{});
}

TEST_F(RecoveryTest, AnUnusableCopyIsRemovedWithoutAQuestion) {
    WriteBytes(folder / "3.3.kvd", BinaryGarbage(300));
    WriteBytes(folder / "3.3.name", "new\nmap.kvd");
    LeaveCopy("4.4", MapCodes{}, "");

    StartRecovery(Session(), folder.string());

    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    EXPECT_EQ(Suffixes(), ".lock ");
}

TEST_F(RecoveryTest, ACopyThatCannotBeWrittenWarnsOnceAndEditingGoesOn) {
    StartRecovery(Session(), folder.string());
    EXPECT_TRUE(WithFileSizeLimit(1000, [] {
        for (int put = 0; put < 3; ++put) {
            ClickViewCell(put, 1);
            WriteRecoveryCopy(Session());
        }
        return TakeAskedMessageBoxes() == std::vector<AskedMessageBox>{RECOVERY_WARNING_BOX} &&
               MapCell(Session().editor.map, 2, MAX_ORIGIN_ROW + 1) == 1;
    }));
}

}  // namespace
