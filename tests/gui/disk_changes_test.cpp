// The document as the disk has it: another program changes, replaces,
// touches or removes the opened document, and Save asks before writing over
// it only when its bytes are not the ones the editor read or wrote; with
// unsaved changes the question offers to merge the disk's changes instead.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "formats/map_document.h"
#include "gui/disk_changes.h"
#include "gui/file_commands.h"
#include "gui/testing/file_dialog_script.h"
#include "picture/map_view_painting.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"
#include "tests/gui/expected_boxes.h"

namespace {

namespace fs = std::filesystem;

const std::string TITLE = std::string(TITLE_PREFIX);

AskedMessageBox ChangedQuestion(MessageBoxKind kind) {
    return {"level.kvd" + std::string(CHANGED_ON_DISK_QUESTION_AFTER_NAME),
            std::string(MESSAGE_CAPTION), kind};
}

class DiskChangesTest : public EditorInOwnFolderTest {
  protected:
    fs::path Level() const { return folder / "level.kvd"; }

    // Opens level.kvd holding map.
    void OpenLevel(const MapCodes& map) {
        WriteBytes(Level(), MapDocumentText(map));
        QueueFileDialogChoice(Level().string());
        ChooseMenuItem(Tested().windows.main, IDM_OPEN);
        ASSERT_EQ(Tested().document.Editing().map, map);
    }

    // What another program does: writes the file anew, as git does.
    void ReplaceLevel(const MapCodes& map) {
        const fs::path next = folder / "level.kvd.new";
        WriteBytes(next, MapDocumentText(map));
        fs::rename(next, Level());
    }

    std::string Caption() const { return WindowCaption(Tested().windows.main); }

    // As the watch does: told of a change, then again once the file could
    // have settled.
    static void NoticeSettledChange() {
        NoticeDocumentChange(Tested());
        std::this_thread::sleep_for(SETTLE_TIME);
        NoticeDocumentChange(Tested());
    }
};

MapCodes WithCell(MapCodes map, int column, int row, TileCode code) {
    MapCell(map, column, row) = code;
    return map;
}

TEST_F(DiskChangesTest, SaveAsksOnlyWhenTheDiskHoldsOtherBytes) {
    const MapCodes opened = WithCell({}, 5, 25, 3);
    const MapCodes theirs = WithCell(opened, 100, 2, 9);
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        std::vector<AskedMessageBox> asked;
    };
    const Case cases[] = {
        {"touched", [&] { fs::last_write_time(Level(), fs::file_time_type::clock::now()); }, {}},
        {"replaced by an equal copy", [&] { ReplaceLevel(opened); }, {}},
        {"changed",
         [&] { ReplaceLevel(theirs); },
         {ChangedQuestion(MessageBoxKind::CautiousQuestionWithAction)}},
        {"written in place",
         [&] { WriteBytes(Level(), MapDocumentText(theirs)); },
         {ChangedQuestion(MessageBoxKind::CautiousQuestionWithAction)}},
        // Said to be removed: saving writes nobody's file over.
        {"removed",
         [&] { fs::remove(Level()); },
         {Question("level.kvd" + std::string(REMOVED_QUESTION_AFTER_NAME))}},
    };
    for (const Case& c : cases) {
        OpenLevel(opened);
        ClickViewCell(1, 1);
        c.meanwhile();
        const std::string onDisk = fs::exists(Level()) ? ReadBytes(Level()) : "";
        if (!c.asked.empty()) {
            // No saves nothing and keeps the map unsaved.
            QueueMessageBoxAnswer(MessageBoxAnswer::No);
        }

        ChooseMenuItem(Tested().windows.main, IDM_SAVE);

        EXPECT_EQ(TakeAskedMessageBoxes(), c.asked) << c.what;
        if (c.asked.empty()) {
            EXPECT_EQ(ReadBytes(Level()), MapDocumentText(Tested().document.Editing().map))
                << c.what;
            EXPECT_EQ(Caption(), TITLE + Level().string() + "]") << c.what;
            continue;
        }
        EXPECT_EQ(fs::exists(Level()) ? ReadBytes(Level()) : "", onDisk) << c.what;
        EXPECT_EQ(Caption(), TITLE + Level().string() + "] *") << c.what;

        // Yes writes, and what it wrote is the disk's now: no second question.
        QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
        ChooseMenuItem(Tested().windows.main, IDM_SAVE);
        EXPECT_EQ(TakeAskedMessageBoxes(), c.asked) << c.what;
        EXPECT_EQ(ReadBytes(Level()), MapDocumentText(Tested().document.Editing().map)) << c.what;
        ClickViewCell(2, 2);
        ChooseMenuItem(Tested().windows.main, IDM_SAVE);
        EXPECT_TRUE(TakeAskedMessageBoxes().empty()) << c.what;
    }
}

// Yes of "変更を保存しますか？" is held to the same rule: No to the change
// question saves nothing and the command does not go on.
TEST_F(DiskChangesTest, TheSaveQuestionOfACommandAsksToo) {
    OpenLevel({});
    ClickViewCell(1, 1);
    const MapCodes edited = Tested().document.Editing().map;
    ReplaceLevel(WithCell({}, 100, 2, 9));
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    QueueMessageBoxAnswer(MessageBoxAnswer::No);

    ChooseMenuItem(Tested().windows.main, IDM_NEW);

    EXPECT_EQ(TakeAskedMessageBoxes(),
              (std::vector<AskedMessageBox>{
                  SAVE_CHANGES_QUESTION_BOX,
                  ChangedQuestion(MessageBoxKind::CautiousQuestionWithAction)}));
    EXPECT_EQ(Tested().document.Editing().map, edited);
    EXPECT_EQ(ReadBytes(Level()), MapDocumentText(WithCell({}, 100, 2, 9)));
}

// The merge against a plain model: every cell is the disk's where only the
// disk changed it, the map's where only the map did, and the map's, framed
// and listed, where both changed it differently.
TEST_F(DiskChangesTest, MergeTakesTheDisksChangesKeepsTheMapsAndFramesTheConflicts) {
    // In the view at the start: columns 0-17, rows 20-29.
    const MapCodes base = WithCell(WithCell({}, 3, 22, 5), 120, 4, 6);
    struct Side {
        int column;
        int row;
        TileCode code;
    };
    const std::vector<Side> theirs = {{3, 22, 7}, {100, 2, 9}, {120, 4, 0}, {6, 26, 8}};
    const std::vector<Side> ours = {{3, 22, 1}, {1, 21, 1}};
    for (const bool conflicting : {false, true}) {
        OpenLevel(base);
        MapCodes disk = base;
        MapCodes model = base;
        for (const Side& side : theirs) {
            if (conflicting || side.column != 3) {
                MapCell(disk, side.column, side.row) = side.code;
                MapCell(model, side.column, side.row) = side.code;
            }
        }
        for (const Side& side : ours) {
            ClickViewCell(side.column, side.row - MAX_ORIGIN_ROW);
            MapCell(model, side.column, side.row) = side.code;
        }
        const MapCodes edited = Tested().document.Editing().map;
        ReplaceLevel(disk);
        QueueMessageBoxAnswer(MessageBoxAnswer::Action);

        ChooseMenuItem(Tested().windows.main, IDM_SAVE);

        std::vector<AskedMessageBox> asked{
            ChangedQuestion(MessageBoxKind::CautiousQuestionWithAction)};
        if (conflicting) {
            // "level.kvd の変更を取り込みました。競合 1 か所: 列 3 行 22"
            asked.push_back(Warning("level.kvd" + std::string(MERGED_WARNING_AFTER_NAME) + "1" +
                                    std::string(MERGED_WARNING_AFTER_COUNT) +
                                    std::string(COLUMN_WORD) + "3" + std::string(ROW_WORD) + "22"));
        }
        EXPECT_EQ(TakeAskedMessageBoxes(), asked) << conflicting;
        EXPECT_EQ(Tested().document.Editing().map, model) << conflicting;
        EXPECT_EQ(ReadBytes(Level()), MapDocumentText(disk)) << conflicting;
        EXPECT_EQ(Caption(), TITLE + Level().string() + "] *") << conflicting;
        // The conflicting cell's two-colour frame, from its top-left corner
        // in; a cell that merged cleanly has none.
        const QPointer<QWidget> main = Tested().windows.main;
        const auto framed = [&](int x, int y) {
            return ImagePixel(main, x, y) == CONFLICT_EDGE_COLOUR &&
                   ImagePixel(main, x + CONFLICT_EDGE_WIDTH, y + CONFLICT_EDGE_WIDTH) ==
                       CONFLICT_COLOUR;
        };
        EXPECT_EQ(framed(3 * TILE_SIZE, 2 * TILE_SIZE), conflicting);
        EXPECT_FALSE(framed(6 * TILE_SIZE, 6 * TILE_SIZE));

        // Undo takes the whole merge back; the disk's map stays the document.
        ChooseMenuItem(main, IDM_UNDO);
        EXPECT_EQ(Tested().document.Editing().map, edited) << conflicting;
        EXPECT_EQ(Caption(), TITLE + Level().string() + "] *") << conflicting;
        ChooseMenuItem(main, IDM_REDO);

        // Save now writes the merge without a question; the conflict stays
        // framed until it is resolved.
        ChooseMenuItem(main, IDM_SAVE);
        EXPECT_TRUE(TakeAskedMessageBoxes().empty()) << conflicting;
        EXPECT_EQ(ReadBytes(Level()), MapDocumentText(model)) << conflicting;
        EXPECT_EQ(framed(3 * TILE_SIZE, 2 * TILE_SIZE), conflicting);
    }
}

// While the editor runs: a change without unsaved changes is offered for
// reading again, once for each state of the file; with unsaved changes it
// waits for Save's question.
TEST_F(DiskChangesTest, AChangeOnDiskIsOfferedForReadingAgainWhenNothingIsUnsaved) {
    const AskedMessageBox reload = Question("level.kvd" + std::string(RELOAD_QUESTION_AFTER_NAME));
    OpenLevel({});
    ClickViewCell(1, 1);
    ChooseMenuItem(Tested().windows.main, IDM_SAVE);
    const MapCodes saved = Tested().document.Editing().map;

    // Its own save is no change.
    NoticeDocumentChange(Tested());
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());

    ReplaceLevel(WithCell({}, 7, 7, 7));
    QueueMessageBoxAnswer(MessageBoxAnswer::No);
    NoticeSettledChange();
    NoticeSettledChange();
    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{reload});
    EXPECT_EQ(Tested().document.Editing().map, saved);

    ReplaceLevel(WithCell({}, 8, 8, 8));
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    NoticeSettledChange();
    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{reload});
    EXPECT_EQ(Tested().document.Editing().map, WithCell({}, 8, 8, 8));
    EXPECT_EQ(Caption(), TITLE + Level().string() + "]");
    EXPECT_FALSE(MenuItem(Tested().windows.main, IDM_UNDO)->isEnabled());

    ClickViewCell(3, 3);
    ReplaceLevel(WithCell({}, 9, 9, 9));
    NoticeSettledChange();
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
}

}  // namespace
