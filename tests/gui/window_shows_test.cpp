// Each user event shows each of the editor's windows at most once, with all
// it changed, before its handler returns or a question opens.
#include <gtest/gtest.h>

#include <functional>

#include "gui/menu_commands.h"
#include "gui/questions.h"
#include "gui/testing/modal_script.h"
#include "gui/testing/show_record.h"
#include "gui/window_view.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"

namespace {

// This is the client pixel rectangle covered by the view's cells, used to check that every cell
// was repainted.
constexpr QRect VIEW_CELLS(0, 0, VIEW_COLUMNS* TILE_SIZE, VIEW_ROWS* TILE_SIZE);

// Gives the client pixel at the middle of a cell, so a press lands inside that cell and not on a
// tile edge. For example, cell 3 maps to 3 * TILE_SIZE + TILE_SIZE / 2.
int Centre(int cell) {
    return cell * TILE_SIZE + TILE_SIZE / 2;
}

class WindowShowsTest : public EditorWindowTest {
  protected:
    void SetUp() override {
        EditorWindowTest::SetUp();
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                // This fills each cell with a code that varies across the map, so a repaint of any
                // cell draws real content. For example, column 3, row 4 gives 33 mod
                // TILE_CODE_COUNT.
                MapCell(session.document.Editing().map, column, row) =
                    (column * 7 + row * 3) % TILE_CODE_COUNT;
            }
        }
        // The overview is opened, the main window repainted and the queue drained, so no show left
        // over from setup is counted in a case.
        ChooseMenuItem(session.windows.main, IDM_OVERVIEW_WINDOW);
        PaintAgain(session.windows.main);
        ProcessQueuedEvents();
    }
};

TEST_F(WindowShowsTest, EachUserEventShowsEachWindowOnceWithAllItChanged) {
    struct Case {
        const char* what;
        std::function<void()> event;
        int mainShows;
        int overviewShows;
    };
    QWidget* main = session.windows.main;
    // The press, drag step and release touch only the main view, so the overview expects no show;
    // every other event expects one show of each window.
    const Case cases[] = {
        {"press on a cell",
         [main] { SendMouseInput(main, MouseInput::LeftPress, Centre(3), Centre(4)); }, 1, 0},
        {"drag step", [main] { SendMouseInput(main, MouseInput::Move, Centre(6), Centre(7)); }, 1,
         0},
        {"let go", [main] { SendMouseInput(main, MouseInput::LeftRelease, Centre(6), Centre(7)); },
         1, 0},
        {"Fill", [main] { ChooseMenuItem(main, IDM_FILL); }, 1, 1},
        {"Undo", [main] { ChooseMenuItem(main, IDM_UNDO); }, 1, 1},
        {"line scroll",
         [this] { RequestScroll(session.windows.horizontalBar, ScrollStep::LineForward); }, 1, 1},
        {"page scroll",
         [this] { RequestScroll(session.windows.verticalBar, ScrollStep::PageBack); }, 1, 1},
        {"wheel notch", [main] { ClientOf(main)->Wheel(-1, true); }, 1, 1},
        {"press in the overview",
         [this] { SendMouseInput(session.windows.overview, MouseInput::LeftPress, 300, 40); }, 1,
         1},
    };
    for (const Case& shown : cases) {
        // A fresh record for each case, so the counts belong to that event alone.
        const ShowRecord record;
        shown.event();
        EXPECT_EQ(record.Shows(main), shown.mainShows) << shown.what;
        EXPECT_EQ(record.Shows(session.windows.overview), shown.overviewShows) << shown.what;
        // Each repaints every cell of the view: all of it shown, before the handler returned.
        EXPECT_TRUE(record.ClientPainted(main).intersected(VIEW_CELLS) == QRegion(VIEW_CELLS))
            << shown.what;
        EXPECT_TRUE(ScreenShowsImage(main)) << shown.what;
        EXPECT_TRUE(ScreenShowsImage(session.windows.overview)) << shown.what;
    }
}

// A command that has drawn and then asks: the windows show what it drew
// before the question opens.
TEST_F(WindowShowsTest, AQuestionOpensOverWindowsThatShowWhatWasDrawn) {
    // Sentinels that make the expectations fail if the question never opens and the callback never
    // runs.
    int shownBefore = -1;
    bool currentBefore = false;
    const ShowRecord record;
    WhileNextModalIsOpen([&] {
        shownBefore = record.Shows(session.windows.main);
        currentBefore = ScreenShowsImage(session.windows.main);
    });
    {
        // Holds shows back as a user event's handling does; the question below must show the
        // drawing before it opens.
        const WindowShows::Event event(session.shows);
        session.document.Editing().origin = {40, 10};
        PaintMainViewCells(session);
        AskQuestion(session, "?");
        // The drawing was already shown when the question opened, so ending the event adds no
        // second show.
        EXPECT_EQ(record.Shows(session.windows.main), 1);  // nothing left to show afterwards
    }
    EXPECT_EQ(shownBefore, 1);
    EXPECT_TRUE(currentBefore);
    EXPECT_EQ(record.Shows(session.windows.main), 1);
    TakeAskedMessageBoxes();
}

}  // namespace
