// The menu's keys typed into each of the editor's windows: the edit commands'
// the same as the Edit menu's items, nothing while those are grayed; New,
// Open and Save as the File menu's; all shown beside their items; and Alt
// with the menus' access letters.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "core/editor.h"
#include "core/map_grid.h"
#include "formats/map_document.h"
#include "gui/testing/modal_script.h"
#include "gui/testing/test_input.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"
#include "tests/gui/expected_boxes.h"

namespace {

// How far the keys' run lies right of the menu's, in columns.
constexpr int SHIFT = 8;

int Centre(int cell) {
    return cell * TILE_SIZE + TILE_SIZE / 2;
}

using MenuKeysTest = EditorWindowTest;

TEST_F(MenuKeysTest, ItemsShowTheirKeysAndNoTwoItemsShareAKey) {
    const std::pair<int, const char*> shown[] = {
        {IDM_NEW, "Ctrl+N"},
        {IDM_OPEN, "Ctrl+O"},
        {IDM_SAVE, "Ctrl+S"},
        {IDM_COPY, "Ctrl+C"},
        {IDM_PASTE, "Ctrl+V"},
        {IDM_UNDO, "Ctrl+Z"},
        {IDM_REDO, "Ctrl+Y"},
        {IDM_TAKE_OURS, "Ctrl+Shift+O"},
        {IDM_TAKE_THEIRS, "Ctrl+Shift+T"},
        {IDM_TAKE_BASE, "Ctrl+Shift+B"},
    };
    for (const auto& [commandId, key] : shown) {
        EXPECT_EQ(MenuItem(Tested().windows.main, commandId)->shortcut(), QKeySequence(key)) << key;
    }
    std::set<QString> keys;
    for (const QAction* action : Tested().windows.main->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            EXPECT_TRUE(keys.insert(key.toString()).second) << key.toString().toStdString();
        }
    }
}

enum class KeysTo { Main, Palette, Overview };

// The window the keys are typed into, opened if it is a tool window.
QWidget* OpenKeysWindow(KeysTo to) {
    switch (to) {
        case KeysTo::Main:
            return Tested().windows.main;
        case KeysTo::Palette:
            ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
            return Tested().windows.parts;
        case KeysTo::Overview:
            ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);
            return Tested().windows.overview;
    }
    return nullptr;
}

void PrintTo(KeysTo to, std::ostream* out) {
    *out << (to == KeysTo::Main ? "main window" : to == KeysTo::Palette ? "palette" : "overview");
}

class ShortcutKeysTest : public EditorWindowTest, public ::testing::WithParamInterface<KeysTo> {
  protected:
    static QWidget* KeysWindow() { return OpenKeysWindow(GetParam()); }

    // Part 7 filled into view cells (column, 0)-(column + 1, 1) and copied,
    // part 2 put at (column + 5, 5), and the copy pasted there; the command
    // given copies and pastes.
    static void CopyAndPaste(int column, const std::function<void(int)>& command) {
        Tested().document.Editing().part = {0, 7};
        SendMouseInput(Tested().windows.main, MouseInput::LeftPress, Centre(column), Centre(0));
        SendMouseInput(Tested().windows.main, MouseInput::Move, Centre(column + 1), Centre(1));
        SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, Centre(column + 1),
                       Centre(1));
        ChooseMenuItem(Tested().windows.main, IDM_FILL);
        command(IDM_COPY);
        Tested().document.Editing().part = {0, 2};
        ClickViewCell(column + 5, 5);
        command(IDM_PASTE);
    }
};

TEST_P(ShortcutKeysTest, CtrlCAndCtrlVDoWhatTheMenuDoesAndNothingWhileGrayed) {
    QWidget* keysWindow = KeysWindow();
    ASSERT_NE(keysWindow, nullptr);
    CopyAndPaste(0, [](int id) { ChooseMenuItem(Tested().windows.main, id); });
    CopyAndPaste(SHIFT, [keysWindow](int id) {
        SendKeyInput(keysWindow, id == IDM_COPY ? "Ctrl+C" : "Ctrl+V");
    });

    // The menu's run pasted something, and the keys' run did the same.
    ASSERT_EQ(MapCell(Tested().document.Editing().map, 6, MAX_ORIGIN_ROW + 6), 7);
    for (int column = 0; column < SHIFT; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            EXPECT_EQ(MapCell(Tested().document.Editing().map, column + SHIFT, row),
                      MapCell(Tested().document.Editing().map, column, row))
                << column << ", " << row;
        }
    }

    // Ctrl+Z takes the keys' paste back from there too.
    const MapCodes afterKeys = Tested().document.Editing().map;
    SendKeyInput(keysWindow, "Ctrl+Z");
    EXPECT_EQ(MapCell(Tested().document.Editing().map, SHIFT + 6, MAX_ORIGIN_ROW + 6), 0);
    EXPECT_EQ(MapCell(Tested().document.Editing().map, SHIFT + 5, MAX_ORIGIN_ROW + 5), 2);
    SendKeyInput(keysWindow, "Ctrl+Y");
    EXPECT_EQ(Tested().document.Editing().map, afterKeys);

    // A scroll clears the mark and grays the items; the keys do nothing then.
    RequestScroll(Tested().windows.horizontalBar, ScrollStep::LineForward);
    RequestScroll(Tested().windows.horizontalBar, ScrollStep::LineBack);
    ASSERT_FALSE(MenuItem(Tested().windows.main, IDM_PASTE)->isEnabled());
    const ClipboardBlock clipboard = Tested().document.Editing().clipboard;
    SendKeyInput(keysWindow, "Ctrl+C");
    SendKeyInput(keysWindow, "Ctrl+V");
    EXPECT_EQ(Tested().document.Editing().map, afterKeys);
    EXPECT_EQ(Tested().document.Editing().clipboard.cells, clipboard.cells);
    EXPECT_EQ(Tested().document.Editing().mode, EDIT_NONE);
}

INSTANTIATE_TEST_SUITE_P(EachWindow, ShortcutKeysTest,
                         ::testing::Values(KeysTo::Main, KeysTo::Palette, KeysTo::Overview));

// The File menu's keys and the menus' letters, in a folder where Save writes.
class FileKeysTest : public EditorInOwnFolderTest, public ::testing::WithParamInterface<KeysTo> {
  protected:
    static QWidget* KeysWindow() { return OpenKeysWindow(GetParam()); }

    // Part code put at view cell (column, row), the map afterwards.
    static MapCodes Put(TileCode code, int column, int row) {
        Tested().document.Editing().part = {0, code};
        ClickViewCell(column, row);
        return Tested().document.Editing().map;
    }

    std::string Saved() const { return ReadBytes(folder / "map.kvd"); }
};

TEST_P(FileKeysTest, CtrlSCtrlNAndCtrlODoWhatTheirItemsDo) {
    QWidget* keys = KeysWindow();
    ASSERT_NE(keys, nullptr);
    const MapCodes map = Put(7, 2, 3);

    SendKeyInput(keys, "Ctrl+S");
    EXPECT_EQ(Saved(), MapDocumentText(map));
    EXPECT_FALSE(Tested().document.Unsaved());
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    EXPECT_TRUE(TakeAskedFileDialogs().empty());

    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);
    SendKeyInput(keys, "Ctrl+N");
    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{NEW_QUESTION_BOX});
    EXPECT_EQ(Tested().document.Editing().map, MapCodes{});

    QueueFileDialogChoice("map.kvd");
    SendKeyInput(keys, "Ctrl+O");
    const std::vector<AskedFileDialog> dialogs = TakeAskedFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, FileDialogKind::Open);
    EXPECT_EQ(Tested().document.Editing().map, map);
}

// Alt and a menu's letter, then an item's letter, from each window: File >
// Save, Edit > Fill on the marked cell, View > the tool windows not open.
TEST_P(FileKeysTest, AltAndTheAccessLettersChooseMenuItems) {
    QWidget* keys = KeysWindow();
    ASSERT_NE(keys, nullptr);
    const MapCodes map = Put(7, 2, 3);

    SendKeyInput(keys, "Alt+F");
    SendKeyInput(keys, "S");
    EXPECT_EQ(Saved(), MapDocumentText(map));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    Tested().document.Editing().part = {0, 9};
    SendMouseInput(Tested().windows.main, MouseInput::LeftPress, Centre(5), Centre(5));
    ASSERT_TRUE(MenuItem(Tested().windows.main, IDM_FILL)->isEnabled());
    SendKeyInput(keys, "Alt+E");
    SendKeyInput(keys, "N");
    EXPECT_EQ(MapCell(Tested().document.Editing().map, 5, MAX_ORIGIN_ROW + 5), 9);

    // The tool windows not open yet; an open one's item is grayed.
    const std::pair<int, const char*> views[] = {{IDM_PARTS_WINDOW, "P"},
                                                 {IDM_OVERVIEW_WINDOW, "Z"}};
    for (const auto& [commandId, letter] : views) {
        if (MenuItem(Tested().windows.main, commandId)->isEnabled()) {
            SendKeyInput(keys, "Alt+V");
            SendKeyInput(keys, letter);
        }
    }
    EXPECT_NE(Tested().windows.parts, nullptr);
    EXPECT_NE(Tested().windows.overview, nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachWindow, FileKeysTest,
                         ::testing::Values(KeysTo::Main, KeysTo::Palette, KeysTo::Overview));

// While a question stands open over the main window, a tool window's Alt+F
// opens none of its menus.
TEST_F(MenuKeysTest, AToolWindowsLettersOpenNoMenuWhileAQuestionIsOpen) {
    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
    const QMenu* opened = nullptr;
    WhileNextModalIsOpen([&opened] {
        SendKeyInput(Tested().windows.parts, "Alt+F");
        opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opened != nullptr) {
            SendKeyInput(Tested().windows.parts, "Escape");
        }
    });
    QueueMessageBoxAnswer(MessageBoxAnswer::No);
    ChooseMenuItem(Tested().windows.main, IDM_EXPORT_PAGE);
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{EXPORT_QUESTION_BOX});

    // Afterwards they open it.
    SendKeyInput(Tested().windows.parts, "Alt+F");
    opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->actions().contains(MenuItem(Tested().windows.main, IDM_NEW)));
    SendKeyInput(Tested().windows.parts, "Escape");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
