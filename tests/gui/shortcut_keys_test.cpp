// The edit commands' keys typed into each of the editor's windows: the same
// as the Edit menu's items, nothing while those are grayed, and shown beside
// them in the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <functional>
#include <set>

#include "core/editor.h"
#include "core/map_grid.h"
#include "gui/testing/test_input.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"

namespace {

// How far the keys' run lies right of the menu's, in columns.
constexpr int SHIFT = 8;

int Centre(int cell) {
    return cell * TILE_SIZE + TILE_SIZE / 2;
}

using MenuKeysTest = EditorWindowTest;

TEST_F(MenuKeysTest, CopyAndPasteShowTheirKeysAndNoTwoItemsShareAKey) {
    EXPECT_EQ(MenuItem(Tested().windows.main, IDM_COPY)->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(MenuItem(Tested().windows.main, IDM_PASTE)->shortcut(), QKeySequence("Ctrl+V"));
    std::set<QString> keys;
    for (const QAction* action : Tested().windows.main->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            EXPECT_TRUE(keys.insert(key.toString()).second) << key.toString().toStdString();
        }
    }
}

enum class KeysTo { Main, Palette, Overview };

void PrintTo(KeysTo to, std::ostream* out) {
    *out << (to == KeysTo::Main ? "main window" : to == KeysTo::Palette ? "palette" : "overview");
}

class ShortcutKeysTest : public EditorWindowTest, public ::testing::WithParamInterface<KeysTo> {
  protected:
    // The window the keys are typed into, opened if it is a tool window.
    static QWidget* KeysWindow() {
        switch (GetParam()) {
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

}  // namespace
