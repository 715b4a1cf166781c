// The three windows on a screen scaled by 2: each shows at twice its size with
// every pixel a crisp 2 x 2 block, and a click on the first or the last screen
// pixel of a cell or tile lands on it, not on its neighbour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/command_ids.h"
#include "core/map_grid.h"
#include "core/selection.h"
#include "core/view_scrolling.h"
#include "platform/drawing.h"
#include "platform/screen_pictures.h"
#include "platform/test_input.h"
#include "tests/win/editor_window_test.h"
#include "win/main_window.h"
#include "win/overview_window.h"
#include "win/parts_window.h"
#include "win/window_view.h"

namespace {

// Before main, and so before Qt starts and reads it.
const bool SCREEN_SCALED = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

constexpr int SCALE = 2;

struct ShownWindow {
    const char* name;
    WindowHandle EditorWindows::*window;
    int commandId;  // 0 for the main window
    int width;      // the client area in the window's own pixels
    int height;
    int drawnWidth;  // the part drawn from the surface, without scroll bars
    int drawnHeight;
};

void PrintTo(const ShownWindow& shown, std::ostream* out) {
    *out << shown.name;
}

// Every client pixel shows as the 2 x 2 block under it, nothing blended.
std::string ScaledDifference(const ShownWindow& shown) {
    const ScreenPicture picture = ShownClientPicture(Session().windows.*shown.window);
    if (picture.width != SCALE * shown.width || picture.height != SCALE * shown.height) {
        return "shown at " + std::to_string(picture.width) + " x " + std::to_string(picture.height);
    }
    for (int y = 0; y < SCALE * shown.drawnHeight; ++y) {
        for (int x = 0; x < SCALE * shown.drawnWidth; ++x) {
            if (picture.Pixel(x, y) !=
                SurfacePixel(Session().windows.*shown.window, x / SCALE, y / SCALE)) {
                return "screen pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                       ") is not its client pixel";
            }
        }
    }
    return "";
}

void ScreenClick(WindowHandle window, int x, int y) {
    SendScreenMouseInput(window, MouseInput::LeftPress, x, y);
    SendScreenMouseInput(window, MouseInput::LeftRelease, x, y);
}

// The first and the last screen pixel, across and down, of client pixels
// first to last: a click on either belongs to that span.
struct ScreenSpan {
    int first;
    int last;
};
ScreenSpan Span(int first, int last) {
    return {SCALE * first, SCALE * last + SCALE - 1};
}

class HiDpiTest : public EditorWindowTest, public ::testing::WithParamInterface<ShownWindow> {};

TEST_P(HiDpiTest, TheWindowShowsAtTwiceItsSizeWithCrispPixels) {
    ASSERT_TRUE(SCREEN_SCALED);
    const ShownWindow& shown = GetParam();
    if (shown.commandId != 0) {
        ChooseMenuItem(Session().windows.main, shown.commandId);
    }
    // A range frame in the view, so that the view is more than tiles.
    SendMouseInput(Session().windows.main, MouseInput::LeftPress, 40, 40);
    SendMouseInput(Session().windows.main, MouseInput::Move, 200, 150);
    SendMouseInput(Session().windows.main, MouseInput::LeftRelease, 200, 150);
    ASSERT_EQ(Session().editor.mode, EDIT_RANGE);
    EXPECT_EQ(ScaledDifference(shown), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, HiDpiTest,
                         ::testing::Values(ShownWindow{"MainView", &EditorWindows::main, 0, 592,
                                                       336, 576, 320},
                                           ShownWindow{"Palette", &EditorWindows::parts,
                                                       IDM_PARTS_WINDOW, 320, 224, 320, 224},
                                           ShownWindow{"Overview", &EditorWindows::overview,
                                                       IDM_OVERVIEW_WINDOW, 540, 90, 540, 90}),
                         [](const ::testing::TestParamInfo<ShownWindow>& shown) {
                             return std::string(shown.param.name);
                         });

TEST_F(EditorWindowTest, ClicksOnTheScaledMainViewPutIntoTheCellUnderThem) {
    for (const CellPosition cell : {CellPosition{0, 0}, {16, 8}, {5, 3}}) {
        const ScreenSpan across = Span(TILE_SIZE * cell.column, TILE_SIZE * cell.column + 31);
        const ScreenSpan down = Span(TILE_SIZE * cell.row, TILE_SIZE * cell.row + 31);
        for (const auto& [x, y] : {std::pair{across.first, down.first}, {across.last, down.last}}) {
            MapCell(Session().editor.map, Session().editor.origin.column + cell.column,
                    Session().editor.origin.row + cell.row) = 0;
            ScreenClick(Session().windows.main, x, y);
            EXPECT_EQ(Session().editor.mode, EDIT_CELL) << x << ", " << y;
            EXPECT_EQ(Session().editor.cursor.column, cell.column) << x << ", " << y;
            EXPECT_EQ(Session().editor.cursor.row, cell.row) << x << ", " << y;
            EXPECT_EQ(MapCell(Session().editor.map, Session().editor.origin.column + cell.column,
                              Session().editor.origin.row + cell.row),
                      CurrentPartCode(Session().editor))
                << x << ", " << y;
        }
    }
}

TEST_F(EditorWindowTest, ClicksOnTheScaledPalettePickTheTileUnderThem) {
    ChooseMenuItem(Session().windows.main, IDM_PARTS_WINDOW);
    for (const TileCode code : {0, 58, 13}) {
        const ScreenSpan across = Span(TILE_SIZE * (code % 10), TILE_SIZE * (code % 10) + 31);
        const ScreenSpan down = Span(TILE_SIZE * (code / 10), TILE_SIZE * (code / 10) + 31);
        for (const auto& [x, y] : {std::pair{across.first, down.first}, {across.last, down.last}}) {
            Session().editor.part = {0, 1};
            ScreenClick(Session().windows.parts, x, y);
            EXPECT_EQ(CurrentPartCode(Session().editor), code) << x << ", " << y;
        }
    }
}

TEST_F(EditorWindowTest, APressOnTheScaledOverviewMovesTheViewToTheCellUnderIt) {
    ChooseMenuItem(Session().windows.main, IDM_OVERVIEW_WINDOW);
    // Map cell (50, 10) covers client x 150..152, y 30..32: each of its screen
    // pixels puts it at view column 8, row 4.
    const ScreenSpan across = Span(150, 152);
    const ScreenSpan down = Span(30, 32);
    for (const auto& [x, y] : {std::pair{across.first, down.first}, {across.last, down.last}}) {
        WindowView view(Session());
        JumpViewTo(Session().editor, view, {0, 20});
        ScreenClick(Session().windows.overview, x, y);
        EXPECT_EQ(Session().editor.origin.column, 42) << x << ", " << y;
        EXPECT_EQ(Session().editor.origin.row, 6) << x << ", " << y;
    }
    // The overview's bottom-right pixel clamps to the map's last view.
    ScreenClick(Session().windows.overview, Span(539, 539).first, Span(89, 89).first);
    EXPECT_EQ(Session().editor.origin.column, 162);
    EXPECT_EQ(Session().editor.origin.row, 20);
}

}  // namespace
