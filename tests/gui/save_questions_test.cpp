// The questions that keep the user's work: every command that replaces or
// ends the map, without and with unsaved changes, under each answer; and Save
// of a name not chosen in this run over a level already in the folder. The
// files on disk and the caption are checked after each.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/edit_commands.h"
#include "formats/map_document.h"
#include "formats/page_export.h"
#include "gui/testing/file_dialog_script.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"
#include "tests/gui/expected_boxes.h"

namespace {

namespace fs = std::filesystem;

const std::string TITLE = std::string(TITLE_PREFIX);

MapCodes PatternMap(int step) {
    MapCodes map{};
    for (std::size_t i = 0; i < map.size(); ++i) {
        map[i] = static_cast<TileCode>((i * static_cast<std::size_t>(step)) % 60);
    }
    return map;
}

// The level made earlier under the default name, the document Open reads and
// the page it imports.
const MapCodes EARLIER = PatternMap(7);
const MapCodes LEVEL = PatternMap(11);
const MapCodes PAGE = PatternMap(13);

enum class Command { New, OpenDocument, OpenPage, Exit, CloseBox };

const char* NameOf(Command command) {
    switch (command) {
        case Command::New:
            return "New";
        case Command::OpenDocument:
            return "OpenDocument";
        case Command::OpenPage:
            return "OpenPage";
        case Command::Exit:
            return "Exit";
        case Command::CloseBox:
            return "CloseBox";
    }
    return "";
}

// The question a command asks of an unchanged map, if any.
std::vector<AskedMessageBox> OwnQuestion(Command command) {
    switch (command) {
        case Command::New:
            return {NEW_QUESTION_BOX};
        case Command::OpenPage:
            return {IMPORT_QUESTION_BOX};
        case Command::Exit:
        case Command::CloseBox:
            return {QUIT_QUESTION_BOX};
        case Command::OpenDocument:
            break;
    }
    return {};
}

struct Row {
    Command command;
    bool changed;
    std::vector<MessageBoxAnswer> answers;
    // Whether the boxes were the save question and then the replace question
    // of "map.kvd", as far as they were asked; otherwise the command's own.
    int saveBoxes;
    bool savedFirst;
    bool goesOn;
};

std::string RowText(const Row& row) {
    std::string name = std::string(NameOf(row.command)) + (row.changed ? "Changed" : "Unchanged");
    for (const MessageBoxAnswer answer : row.answers) {
        name += answer == MessageBoxAnswer::Yes  ? "Yes"
                : answer == MessageBoxAnswer::No ? "No"
                                                 : "Cancel";
    }
    return name;
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return RowText(info.param);
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << RowText(row);
}

std::vector<Row> Rows() {
    using enum MessageBoxAnswer;
    std::vector<Row> rows;
    for (const Command command : {Command::New, Command::OpenDocument, Command::OpenPage,
                                  Command::Exit, Command::CloseBox}) {
        if (OwnQuestion(command).empty()) {
            rows.push_back({command, false, {}, 0, false, true});
        } else {
            rows.push_back({command, false, {Yes}, 0, false, true});
            rows.push_back({command, false, {No}, 0, false, false});
        }
        // Yes saves to "map.kvd", which was not chosen in this run and is
        // there: the replace question follows, and its No stops the command.
        rows.push_back({command, true, {Yes, Yes}, 2, true, true});
        rows.push_back({command, true, {Yes, No}, 2, false, false});
        rows.push_back({command, true, {No}, 1, false, true});
        rows.push_back({command, true, {Cancel}, 1, false, false});
    }
    return rows;
}

class FolderTest : public EditorInOwnFolderTest {
  protected:
    void PrepareFolder() override {
        WriteBytes(folder / "map.kvd", MapDocumentText(EARLIER));
        WriteBytes(folder / "level.kvd", MapDocumentText(LEVEL));
        WriteBytes(folder / "page.html", PageText("<HTML>\n", PAGE));
    }

    static std::string Caption() { return WindowCaption(Tested().windows.main); }
};

class SaveQuestionTest : public FolderTest, public ::testing::WithParamInterface<Row> {
  protected:
    void Run(Command command) {
        switch (command) {
            case Command::New:
                ChooseMenuItem(Tested().windows.main, IDM_NEW);
                break;
            case Command::OpenDocument:
                QueueFileDialogChoice((folder / "level.kvd").string());
                ChooseMenuItem(Tested().windows.main, IDM_OPEN);
                break;
            case Command::OpenPage:
                QueueFileDialogChoice((folder / "page.html").string());
                ChooseMenuItem(Tested().windows.main, IDM_OPEN);
                break;
            case Command::Exit:
                ChooseMenuItem(Tested().windows.main, IDM_EXIT);
                break;
            case Command::CloseBox:
                ClickCloseBox(Tested().windows.main);
                break;
        }
    }
};

TEST_P(SaveQuestionTest, AsksAndKeepsTheFilesAndTheCaptionTrue) {
    const Row& row = GetParam();
    if (row.changed) {
        ClickViewCell(2, 3);
    }
    const MapCodes edited = Tested().document.Editing().map;
    const std::string captionBefore = Caption();
    ASSERT_EQ(captionBefore, TITLE + (row.changed ? "map.kvd] *" : "map.kvd]"));
    for (const MessageBoxAnswer answer : row.answers) {
        QueueMessageBoxAnswer(answer);
    }

    Run(row.command);

    std::vector<AskedMessageBox> asked = OwnQuestion(row.command);
    if (row.saveBoxes > 0) {
        asked = {SAVE_CHANGES_QUESTION_BOX, ReplaceQuestion("map.kvd")};
        asked.resize(static_cast<std::size_t>(row.saveBoxes));
    }
    EXPECT_EQ(TakeAskedMessageBoxes(), asked);
    EXPECT_EQ(ReadBytes(folder / "map.kvd"), MapDocumentText(row.savedFirst ? edited : EARLIER));
    EXPECT_EQ(ReadBytes(folder / "level.kvd"), MapDocumentText(LEVEL));

    const bool ends = row.command == Command::Exit || row.command == Command::CloseBox;
    EXPECT_EQ(WindowOpen(Tested().windows.main), !(ends && row.goesOn));
    if (ends && row.goesOn) {
        return;
    }
    if (!row.goesOn) {
        EXPECT_EQ(Tested().document.Editing().map, edited);
        // A save that went through before a stop would have dropped the mark.
        EXPECT_EQ(Caption(), captionBefore);
        return;
    }
    switch (row.command) {
        case Command::New:
            EXPECT_EQ(Tested().document.Editing().map, MapCodes{});
            EXPECT_EQ(Caption(), TITLE + "map.kvd]");
            break;
        case Command::OpenDocument:
            EXPECT_EQ(Tested().document.Editing().map, LEVEL);
            EXPECT_EQ(Caption(), TITLE + (folder / "level.kvd").string() + "]");
            break;
        case Command::OpenPage:
            // The page's map is not yet the document's.
            EXPECT_EQ(Tested().document.Editing().map, PAGE);
            EXPECT_EQ(Caption(), TITLE + "map.kvd] *");
            break;
        case Command::Exit:
        case Command::CloseBox:
            break;
    }
    EXPECT_FALSE(MenuItem(Tested().windows.main, IDM_UNDO)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Commands, SaveQuestionTest, ::testing::ValuesIn(Rows()), RowName);

class ReplaceQuestionTest : public FolderTest {};

// A name not chosen in this run asks before its file is replaced; a name
// opened or saved in this run does not.
TEST_F(ReplaceQuestionTest, SaveAsksOnlyForANameNotChosenInThisRun) {
    struct Step {
        const char* what;
        std::vector<MessageBoxAnswer> answers;
        std::vector<AskedMessageBox> asked;
        bool written;
    };
    const Step steps[] = {
        {"at start, answered No", {MessageBoxAnswer::No}, {ReplaceQuestion("map.kvd")}, false},
        {"at start, answered Yes", {MessageBoxAnswer::Yes}, {ReplaceQuestion("map.kvd")}, true},
        {"once saved in this run", {}, {}, true},
    };
    ClickViewCell(4, 4);
    for (const Step& step : steps) {
        for (const MessageBoxAnswer answer : step.answers) {
            QueueMessageBoxAnswer(answer);
        }
        ClickViewCell(5, 5 + static_cast<int>(&step - steps));

        ChooseMenuItem(Tested().windows.main, IDM_SAVE);

        EXPECT_EQ(TakeAskedMessageBoxes(), step.asked) << step.what;
        EXPECT_EQ(ReadBytes(folder / "map.kvd"),
                  MapDocumentText(step.written ? Tested().document.Editing().map : EARLIER))
            << step.what;
        EXPECT_EQ(Caption(), TITLE + (step.written ? "map.kvd]" : "map.kvd] *")) << step.what;
    }

    // New names the default again, not chosen: the question is back.
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    ChooseMenuItem(Tested().windows.main, IDM_NEW);
    TakeAskedMessageBoxes();
    ChooseMenuItem(Tested().windows.main, IDM_SAVE);
    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{ReplaceQuestion("map.kvd")});
    EXPECT_NE(ReadBytes(folder / "map.kvd"), MapDocumentText(MapCodes{}));

    // An opened document is written without a question.
    QueueFileDialogChoice((folder / "level.kvd").string());
    ChooseMenuItem(Tested().windows.main, IDM_OPEN);
    ClickViewCell(1, 1);
    ChooseMenuItem(Tested().windows.main, IDM_SAVE);
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    EXPECT_EQ(ReadBytes(folder / "level.kvd"), MapDocumentText(Tested().document.Editing().map));
}

TEST_F(ReplaceQuestionTest, UndoBackToTheSavedMapDropsTheMarkAndGraysTheItems) {
    const QPointer<QWidget> main = Tested().windows.main;
    EXPECT_FALSE(MenuItem(main, IDM_UNDO)->isEnabled());
    EXPECT_FALSE(MenuItem(main, IDM_REDO)->isEnabled());
    ClickViewCell(2, 2);
    EXPECT_EQ(Caption(), TITLE + "map.kvd] *");
    EXPECT_TRUE(MenuItem(main, IDM_UNDO)->isEnabled());

    ChooseMenuItem(main, IDM_UNDO);
    EXPECT_EQ(Caption(), TITLE + "map.kvd]");
    EXPECT_EQ(Tested().document.Editing().map, MapCodes{});
    EXPECT_FALSE(MenuItem(main, IDM_UNDO)->isEnabled());
    EXPECT_TRUE(MenuItem(main, IDM_REDO)->isEnabled());

    ChooseMenuItem(main, IDM_REDO);
    EXPECT_EQ(Caption(), TITLE + "map.kvd] *");
    EXPECT_EQ(MapCell(Tested().document.Editing().map, 2, MAX_ORIGIN_ROW + 2), 1);
}

// The default document lies in the folder that was current when it was
// named: Yes to the save question of an Open in another folder writes it
// there, not into the folder the dialog moved to; Save after an import too.
TEST_F(ReplaceQuestionTest, YesWritesWhereTheCaptionSaidWhateverTheDialogMoved) {
    const fs::path other = folder / "other";
    fs::create_directory(other);
    WriteBytes(other / "level.kvd", MapDocumentText(LEVEL));
    WriteBytes(other / "game.html", PageText("<HTML>\n", PAGE));
    ClickViewCell(4, 4);
    const MapCodes edited = Tested().document.Editing().map;
    QueueFileDialogChoice((other / "level.kvd").string());
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);

    ChooseMenuItem(Tested().windows.main, IDM_OPEN);

    EXPECT_EQ(TakeAskedMessageBoxes(), (std::vector<AskedMessageBox>{SAVE_CHANGES_QUESTION_BOX,
                                                                     ReplaceQuestion("map.kvd")}));
    EXPECT_EQ(ReadBytes(folder / "map.kvd"), MapDocumentText(edited));
    EXPECT_FALSE(fs::exists(other / "map.kvd"));
    EXPECT_EQ(Tested().document.Editing().map, LEVEL);
    ASSERT_EQ(fs::current_path(), other);

    // New while in the other folder names the default document there.
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    ChooseMenuItem(Tested().windows.main, IDM_NEW);
    fs::current_path(folder);
    QueueFileDialogChoice((other / "game.html").string());
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    ChooseMenuItem(Tested().windows.main, IDM_OPEN);
    TakeAskedMessageBoxes();
    fs::current_path(folder);
    ChooseMenuItem(Tested().windows.main, IDM_SAVE);
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    EXPECT_EQ(ReadBytes(other / "map.kvd"), MapDocumentText(PAGE));
    EXPECT_EQ(ReadBytes(folder / "map.kvd"), MapDocumentText(edited));
    EXPECT_EQ(Caption(), TITLE + "map.kvd]");
}

}  // namespace
