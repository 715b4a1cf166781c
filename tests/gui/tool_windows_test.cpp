// The parts palette and the overview, opened from the real menu, driven by
// real mouse events, and read back from their surfaces pixel by pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/map_grid.h"
#include "core/selection.h"
#include "core/view_scrolling.h"
#include "gui/main_window.h"
#include "gui/overview_window.h"
#include "gui/parts_window.h"
#include "gui/testing/file_dialog_script.h"
#include "gui/testing/message_box_script.h"
#include "gui/testing/modal_script.h"
#include "gui/testing/test_input.h"
#include "gui/testing/window_reading.h"
#include "gui/window_frame.h"
#include "picture/map_view_painting.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"
#include "tests/gui/expected_boxes.h"
#include "tests/support/bmp_file.h"
#include "tests/support/test_files.h"

namespace {

// The palette's client area shows the sheet's tiles unscaled. With tiles 32 pixels wide, as the
// frame of part 1 below shows, that is 10 columns by 7 rows, codes 0 to 69.
constexpr int PALETTE_WIDTH = 320;
constexpr int PALETTE_HEIGHT = 224;
// The overview draws one 3 x 3 swatch per map cell, so its width and height are the map's columns
// and rows times 3: 180 by 30.
constexpr int OVERVIEW_WIDTH = 540;
constexpr int OVERVIEW_HEIGHT = 90;
constexpr Colour BLACK = RgbColour(0, 0, 0);

// A cell's centre in the main view, in client pixels.
int Centre(int cell) {
    // For example, with 32-pixel tiles cell 2 is centred at pixel 80.
    return cell * TILE_SIZE + TILE_SIZE / 2;
}

// Pixel (x, y) of the 3 x 3 swatch in slot k (70 is the frame swatch).
Colour SwatchColour(int slot, int x, int y) {
    // Swatches lie side by side in one strip of the sheet starting at row SWATCH_STRIP_TOP, so
    // slot k starts at x = SWATCH_SIZE * k.
    return ExpectedColour(SHEET, SWATCH_SIZE * slot + x, SWATCH_STRIP_TOP + y);
}

// Compares every pixel of a surface; describes the first wrong one.
template <typename Expected>
std::string SurfaceDifference(QWidget* window, int width, int height, Expected expected) {
    // Reads every pixel of the window's surface. It returns an empty string when all match, so
    // EXPECT_EQ(..., "") prints the count and the first mismatch in hex when the check fails.
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour shown = ImagePixel(window, x, y);
            if (shown != expected(x, y) && ++wrong == 1) {
                first << " first at (" << x << ", " << y << "): " << std::hex << shown
                      << " instead of " << expected(x, y);
            }
        }
    }
    return wrong == 0 ? "" : std::to_string(wrong) + " wrong pixels;" + first.str();
}

// The sheet's tile area, with the 4-pixel frame on the inner edge of the
// current part's tile.
std::string PaletteDifference() {
    // The part's column and row scale to the top-left pixel of its tile, since the palette shows
    // the sheet unscaled from (0, 0).
    const int left = TILE_SIZE * Tested().document.Editing().part.column;
    const int top = TILE_SIZE * Tested().document.Editing().part.row;
    return SurfaceDifference(
        Tested().windows.parts, PALETTE_WIDTH, PALETTE_HEIGHT, [&](int x, int y) {
            const bool inTile =
                x >= left && x < left + TILE_SIZE && y >= top && y < top + TILE_SIZE;
            // The band is the tile's outer 4 pixels on each side; the tile's inside and every
            // pixel outside the tile show the sheet as it is.
            const bool inBand = x < left + 4 || x >= left + TILE_SIZE - 4 || y < top + 4 ||
                                y >= top + TILE_SIZE - 4;
            return inTile && inBand ? SELECTION_COLOUR : ExpectedColour(SHEET, x, y);
        });
}

// The whole map in swatches, the ring of cells on the border of the view's
// block at origin in the frame swatch.
std::string OverviewDifference(CellPosition origin) {
    return SurfaceDifference(
        Tested().windows.overview, OVERVIEW_WIDTH, OVERVIEW_HEIGHT, [&](int x, int y) {
            // Integer division turns a pixel into its map cell: x 151, y 30 fall in cell 50, row
            // 10.
            const int m = x / SWATCH_SIZE;
            const int n = y / SWATCH_SIZE;
            const bool inBlock = m >= origin.column && m < origin.column + VIEW_COLUMNS &&
                                 n >= origin.row && n < origin.row + VIEW_ROWS;
            const bool onBorder = m == origin.column || m == origin.column + VIEW_COLUMNS - 1 ||
                                  n == origin.row || n == origin.row + VIEW_ROWS - 1;
            // Only cells on the outer ring of the view's block take the frame swatch; cells inside
            // the ring and outside the block show their own code's swatch.
            const int slot = inBlock && onBorder ? FRAME_SWATCH_SLOT
                                                 : MapCell(Tested().document.Editing().map, m, n);
            return SwatchColour(slot, x % SWATCH_SIZE, y % SWATCH_SIZE);
        });
}

// One pixel inside each view cell shows that cell's tile from origin.
bool MainViewShows(CellPosition origin) {
    // One pixel per cell is enough to tell tiles apart. The code's sheet position is code % 10
    // across and code / 10 down, and pixel (9, 13) inside the tile is compared with the same
    // offset inside the view cell.
    for (int i = 0; i < VIEW_ROWS; ++i) {
        for (int j = 0; j < VIEW_COLUMNS; ++j) {
            const TileCode code =
                MapCell(Tested().document.Editing().map, origin.column + j, origin.row + i);
            const Colour expected =
                ExpectedColour(SHEET, TILE_SIZE * (code % 10) + 9, TILE_SIZE * (code / 10) + 13);
            if (ImagePixel(Tested().windows.main, TILE_SIZE * j + 9, TILE_SIZE * i + 13) !=
                expected) {
                return false;
            }
        }
    }
    return true;
}

// A map whose cells mostly differ from their neighbours.
void FillMapWithPattern() {
    // Each step right adds 7 and each step down adds 3, modulo TILE_CODE_COUNT, so neighbouring
    // cells hold different codes and a swatch or tile drawn for the wrong cell shows up.
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            MapCell(Tested().document.Editing().map, column, row) =
                (column * 7 + row * 3) % TILE_CODE_COUNT;
        }
    }
}

// A press and a release at the same point, with no move between them.
void Click(QWidget* window, int x, int y) {
    SendMouseInput(window, MouseInput::LeftPress, x, y);
    SendMouseInput(window, MouseInput::LeftRelease, x, y);
}

// Painting the surface black first lets AllBlack prove that nothing was drawn afterwards.
void Blacken(QWidget* window, int width, int height) {
    FillClient(window, {0, 0, width, height}, BLACK);
}

bool AllBlack(QWidget* window, int width, int height) {
    return SurfaceDifference(window, width, height, [](int, int) { return BLACK; }).empty();
}

using ToolWindowsTest = EditorWindowTest;

// Sees the events that reach the client areas, before they do: those to
// watched alone, after the routing of the mouse, or those to any client area.
class EventWatch : public QObject {
  public:
    // Installed on one object it sees that object's events; installed on qApp it sees the events
    // of every object in the application.
    EventWatch(QObject* watched, std::function<void(QObject*, QEvent*)> seen)
        : seen_(std::move(seen)) {
        watched->installEventFilter(this);
    }

  protected:
    // Only events whose receiver is a ClientArea go to the callback. Returning false lets every
    // event go on to its receiver, so the watch never changes what the windows do.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (dynamic_cast<ClientArea*>(receiver) != nullptr) {
            seen_(receiver, event);
        }
        return false;
    }

  private:
    std::function<void(QObject*, QEvent*)> seen_;
};

// The member pointer picks EditorWindows::parts or ::overview, so one test body can open, find and
// close either window.
struct ToolWindow {
    const char* name;
    int commandId;
    QPointer<QWidget> EditorWindows::*window;
    int clientWidth;
    int clientHeight;
    bool besideMainWindow;  // else under it
};

void PrintTo(const ToolWindow& tool, std::ostream* out) {
    *out << tool.name;
}

class EachToolWindowTest : public ToolWindowsTest,
                           public ::testing::WithParamInterface<ToolWindow> {};

TEST_P(EachToolWindowTest, OpensAgainstTheMainWindowAndItsItemStaysGrayedUntilItCloses) {
    const ToolWindow& tool = GetParam();
    // The second pass checks that a window closed by its close box opens again in the same place
    // and size, with its menu item greyed again.
    for (int opening = 0; opening < 2; ++opening) {
        ChooseMenuItem(Tested().windows.main, tool.commandId);
        const QPointer<QWidget> opened = Tested().windows.*tool.window;
        ASSERT_TRUE(WindowOpen(opened));
        EXPECT_FALSE(MenuItem(Tested().windows.main, tool.commandId)->isEnabled());
        // Choosing the greyed item again must leave the same window in place rather than open a
        // second one.
        ChooseMenuItem(Tested().windows.main, tool.commandId);
        EXPECT_EQ(Tested().windows.*tool.window, opened)
            << "a second window while the first is open";

        // Outer rectangles, frames included: the test screen frames its windows.
        const PixelRect main = OuterRect(*Tested().windows.main);
        const PixelRect outer = OuterRect(*opened);
        // The palette's frame touches the main window's right edge at the same top; the overview's
        // touches its bottom edge at the same left.
        if (tool.besideMainWindow) {
            EXPECT_EQ(outer.left, main.right);
            EXPECT_EQ(outer.top, main.top);
        } else {
            EXPECT_EQ(outer.left, main.left);
            EXPECT_EQ(outer.top, main.bottom);
        }
        // The client area is exactly clientWidth x clientHeight: its last pixel is readable and
        // one pixel further in either direction is not.
        EXPECT_NE(ImagePixel(opened, tool.clientWidth - 1, tool.clientHeight - 1), INVALID_COLOUR);
        EXPECT_EQ(ImagePixel(opened, tool.clientWidth, 0), INVALID_COLOUR);
        EXPECT_EQ(ImagePixel(opened, 0, tool.clientHeight), INVALID_COLOUR);

        ClickCloseBox(opened);
        EXPECT_FALSE(WindowOpen(opened));
        EXPECT_TRUE(MenuItem(Tested().windows.main, tool.commandId)->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EachToolWindowTest,
    ::testing::Values(ToolWindow{"Palette", IDM_PARTS_WINDOW, &EditorWindows::parts, PALETTE_WIDTH,
                                 PALETTE_HEIGHT, true},
                      ToolWindow{"Overview", IDM_OVERVIEW_WINDOW, &EditorWindows::overview,
                                 OVERVIEW_WIDTH, OVERVIEW_HEIGHT, false}),
    [](const ::testing::TestParamInfo<ToolWindow>& tool) { return std::string(tool.param.name); });

// The palette opens with part 1 current, so its frame is on the second tile of the top row.
TEST_F(ToolWindowsTest, ThePaletteFirstFramesPartOneAndAPressOnATilePicksIt) {
    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
    EXPECT_EQ(PaletteDifference(), "");
    // The frame of part 1 covers x 32..63, y 0..31, 4 pixels wide.
    for (const auto& [x, y] : {std::pair{32, 0}, {63, 31}, {35, 16}, {60, 16}, {48, 3}, {48, 28}}) {
        EXPECT_EQ(ImagePixel(Tested().windows.parts, x, y), SELECTION_COLOUR) << x << ", " << y;
    }
    // Just outside the tile, just below it, and the inner corners at (36, 4) and (59, 27), one
    // pixel inside the band, all show the sheet unchanged.
    for (const auto& [x, y] : {std::pair{31, 0}, {64, 0}, {32, 32}, {36, 4}, {59, 27}}) {
        EXPECT_EQ(ImagePixel(Tested().windows.parts, x, y), ExpectedColour(SHEET, x, y))
            << x << ", " << y;
    }

    struct Press {
        int x;
        int y;
        TileCode picked;
    };
    // A press picks the tile under it as row * 10 + column: (40, 100) is column 1, row 3, code 31;
    // (288, 0) is code 9; (319, 223), the last pixel, is code 69. Pressing the current tile again
    // keeps it.
    const Press presses[] = {{319, 223, 69}, {0, 0, 0}, {40, 100, 31}, {40, 100, 31}, {288, 0, 9}};
    for (const Press& press : presses) {
        Click(Tested().windows.parts, press.x, press.y);
        EXPECT_EQ(CurrentPartCode(Tested().document.Editing()), press.picked)
            << press.x << ", " << press.y;
        EXPECT_EQ(PaletteDifference(), "") << press.x << ", " << press.y;
    }

    // The next put takes the picked part.
    Click(Tested().windows.main, Centre(3), Centre(2));
    // View row 2 is map row MAX_ORIGIN_ROW + 2, because the view starts at origin {0,
    // MAX_ORIGIN_ROW}.
    EXPECT_EQ(MapCell(Tested().document.Editing().map, 3, MAX_ORIGIN_ROW + 2), 9);
}

TEST_F(ToolWindowsTest, APaletteMessageBeyondTheTilesPicksAndDrawsNothing) {
    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
    // The client area is exactly the tiles, so only a message can get here.
    for (const auto& [x, y] : {std::pair{320, 0}, {0, 224}, {400, 300}, {-1, 5}, {5, -1}}) {
        // Each point is sent to the client's handler directly, after blackening, so any redraw or
        // pick for an out-of-range point would show.
        Blacken(Tested().windows.parts, PALETTE_WIDTH, PALETTE_HEIGHT);
        ClientOf(Tested().windows.parts)->Handler().ClientMouse(MouseAction::LeftDown, x, y);
        // Part 1 is the one the palette opens with, so an unchanged code means the point picked
        // nothing.
        EXPECT_EQ(CurrentPartCode(Tested().document.Editing()), 1) << x << ", " << y;
        EXPECT_TRUE(AllBlack(Tested().windows.parts, PALETTE_WIDTH, PALETTE_HEIGHT))
            << x << ", " << y;
    }
}

TEST_F(ToolWindowsTest, ClosingAndReopeningThePaletteKeepsThePart) {
    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
    // Pixel (161, 158) lies in column 5, row 4 of the tiles, which is code 45.
    Click(Tested().windows.parts, 5 * TILE_SIZE + 1, 4 * TILE_SIZE + 30);
    ClickCloseBox(Tested().windows.parts);

    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);

    // The part lives in the document rather than in the window, so it outlasts the palette's
    // close, and the new palette frames it.
    EXPECT_EQ(CurrentPartCode(Tested().document.Editing()), 45);
    EXPECT_EQ(PaletteDifference(), "");
}

TEST_F(ToolWindowsTest, TheOverviewShowsTheMapWithTheFrameOfTheView) {
    FillMapWithPattern();
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);

    // With nothing scrolled, the frame surrounds the block at origin {0, MAX_ORIGIN_ROW}.
    EXPECT_EQ(OverviewDifference({0, MAX_ORIGIN_ROW}), "");
    // The view at column 0, row 20: the frame covers x 0..53, y 60..89, 3
    // pixels wide, and shows the map inside and outside.
    const auto shows = [](int x, int y, int slot) {
        return ImagePixel(Tested().windows.overview, x, y) == SwatchColour(slot, x % 3, y % 3);
    };
    // Each of the frame's four corners, and points on its ring one and two pixels in from the
    // edge, show the frame swatch.
    EXPECT_TRUE(shows(0, 60, FRAME_SWATCH_SLOT));
    EXPECT_TRUE(shows(53, 60, FRAME_SWATCH_SLOT));
    EXPECT_TRUE(shows(53, 89, FRAME_SWATCH_SLOT));
    EXPECT_TRUE(shows(2, 88, FRAME_SWATCH_SLOT));
    EXPECT_TRUE(shows(51, 62, FRAME_SWATCH_SLOT));
    // Cells just inside the ring show the map's own codes.
    EXPECT_TRUE(shows(3, 63, MapCell(Tested().document.Editing().map, 1, 21)));
    EXPECT_TRUE(shows(50, 86, MapCell(Tested().document.Editing().map, 16, 28)));
    // x 54 is cell 18, the first column right of the frame, and y 59 is row 19, the last row above
    // it.
    EXPECT_TRUE(shows(54, 60, MapCell(Tested().document.Editing().map, 18, 20)));
    EXPECT_TRUE(shows(0, 59, MapCell(Tested().document.Editing().map, 0, 19)));
}

TEST_F(ToolWindowsTest, APressInTheOverviewMovesTheViewThere) {
    struct Press {
        int x;
        int y;
        CellPosition origin;
    };
    // The pressed cell shows at view column 8, row 4, as far as the map allows.
    const Press presses[] = {
        {0, 0, {0, 0}}, {539, 89, {162, 20}}, {151, 30, {42, 6}}, {152, 32, {42, 6}}};
    FillMapWithPattern();
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);
    // x and y divided by 3 give the pressed cell, less 8 columns and 4 rows, clamped to the map:
    // (539, 89) is cell 179, row 29, giving 171, 25, clamped to {162, 20}. (0, 0) clamps to {0,
    // 0}. (151, 30) and (152, 32) both reach cell 50, row 10, giving {42, 6}, so the last press
    // leaves the origin where it already is.
    for (const Press& press : presses) {
        // A mark in the main view, and a view not showing the origin, which
        // the press must clear and repaint even when the origin stays.
        Click(Tested().windows.main, Centre(5), Centre(5));
        // The click marked a cell, so the press in the overview has a mark to drop.
        ASSERT_EQ(Tested().document.Editing().mode, EDIT_CELL);
        // A black view lets MainViewShows prove the press repainted it.
        Blacken(Tested().windows.main, VIEW_COLUMNS * TILE_SIZE, VIEW_ROWS * TILE_SIZE);

        Click(Tested().windows.overview, press.x, press.y);

        const std::string at = std::to_string(press.x) + ", " + std::to_string(press.y);
        EXPECT_EQ(Tested().document.Editing().origin, press.origin) << at;
        EXPECT_EQ(Tested().windows.horizontalBar->value(), press.origin.column) << at;
        EXPECT_EQ(Tested().windows.verticalBar->value(), press.origin.row) << at;
        // The jump ends cell editing, and with it the Fill item is greyed.
        EXPECT_EQ(Tested().document.Editing().mode, EDIT_NONE) << at;
        EXPECT_FALSE(MenuItem(Tested().windows.main, IDM_FILL)->isEnabled()) << at;
        EXPECT_TRUE(MainViewShows(press.origin)) << at;
        EXPECT_EQ(OverviewDifference(press.origin), "") << at;
        // The release in Click must clear the held button, or later moves would go on dragging the
        // view.
        EXPECT_FALSE(Tested().document.Editing().buttonHeld) << at;
    }
}

TEST_F(ToolWindowsTest, PutsInsideTheFrameShowAtOnceAndPutsUnderItOnceTheFrameMoves) {
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);
    // Row 0, column 5 is code 5, the code every put below writes.
    Tested().document.Editing().part = {.row = 0, .column = 5};
    // Samples the centre pixel of cell (m, n)'s swatch.
    const auto shows = [](int m, int n, int slot) {
        return ImagePixel(Tested().windows.overview, 3 * m + 1, 3 * n + 1) ==
               SwatchColour(slot, 1, 1);
    };

    // View cell (1, 1) is inside the frame's ring, so its swatch changes at once.
    Click(Tested().windows.main, Centre(1), Centre(1));
    EXPECT_TRUE(shows(1, MAX_ORIGIN_ROW + 1, 5));

    // View cell (0, 3) lies on the frame's left side: the map holds 5, but the overview still
    // shows the frame swatch there.
    Click(Tested().windows.main, Centre(0), Centre(3));
    EXPECT_EQ(MapCell(Tested().document.Editing().map, 0, MAX_ORIGIN_ROW + 3), 5);
    EXPECT_TRUE(shows(0, MAX_ORIGIN_ROW + 3, FRAME_SWATCH_SLOT));
    // View cell (17, 9) is the frame's bottom-right corner.
    Click(Tested().windows.main, Centre(17), Centre(9));
    EXPECT_TRUE(shows(17, MAX_ORIGIN_ROW + 9, FRAME_SWATCH_SLOT));
    EXPECT_EQ(OverviewDifference({0, MAX_ORIGIN_ROW}), "");

    // A scroll moves the frame: the cells it leaves show what they hold.
    RequestScroll(Tested().windows.horizontalBar, ScrollStep::LineForward);
    // With the origin at column 1, column 0 is outside the block and its swatch now shows code 5.
    EXPECT_TRUE(shows(0, MAX_ORIGIN_ROW + 3, 5));
    EXPECT_EQ(OverviewDifference({1, MAX_ORIGIN_ROW}), "");
    RequestScroll(Tested().windows.verticalBar, ScrollStep::PageBack);
    // Paging back moves the block up by PAGE_STEP_ROWS, so row MAX_ORIGIN_ROW + 9 is no longer on
    // the frame's bottom side.
    EXPECT_TRUE(shows(17, MAX_ORIGIN_ROW + 9, 5));
    EXPECT_EQ(OverviewDifference({1, MAX_ORIGIN_ROW - PAGE_STEP_ROWS}), "");
}

TEST_F(ToolWindowsTest, APasteRedrawsTheWholeOverview) {
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);
    Click(Tested().windows.main, Centre(4), Centre(4));
    FillMapWithPattern();  // behind the overview's back
    // Guards the test: the overview is stale before the paste, so only the paste's redraw can make
    // it match.
    ASSERT_NE(OverviewDifference({0, MAX_ORIGIN_ROW}), "");

    ChooseMenuItem(Tested().windows.main, IDM_PASTE);

    EXPECT_EQ(OverviewDifference({0, MAX_ORIGIN_ROW}), "");
}

TEST_F(ToolWindowsTest, ADragMovesTheViewWheneverTheTargetChangesUntilTheButtonComesUp) {
    FillMapWithPattern();
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);

    // The press alone moves the view: cell (0, 0) clamps to origin {0, 0}.
    SendMouseInput(Tested().windows.overview, MouseInput::LeftPress, 0, 0);
    EXPECT_EQ(Tested().document.Editing().origin, (CellPosition{0, 0}));
    // (151, 30) is cell 50, row 10, which gives origin {42, 6}.
    SendMouseInput(Tested().windows.overview, MouseInput::Move, 151, 30);
    EXPECT_EQ(Tested().document.Editing().origin, (CellPosition{42, 6}));
    EXPECT_EQ(OverviewDifference({42, 6}), "");

    // Within the same target nothing is drawn again.
    Blacken(Tested().windows.overview, OVERVIEW_WIDTH, OVERVIEW_HEIGHT);
    // (152, 32) is still cell 50, row 10, so the target is the same and the overview stays black.
    SendMouseInput(Tested().windows.overview, MouseInput::Move, 152, 32);
    EXPECT_TRUE(AllBlack(Tested().windows.overview, OVERVIEW_WIDTH, OVERVIEW_HEIGHT));
    // Restores the overview's picture before the next comparison of every pixel.
    PaintAgain(Tested().windows.overview);

    // (300, 60) is cell 100, row 20, which gives origin {92, 16}, and the scroll bars follow.
    SendMouseInput(Tested().windows.overview, MouseInput::Move, 300, 60);
    EXPECT_EQ(Tested().document.Editing().origin, (CellPosition{92, 16}));
    EXPECT_EQ(Tested().windows.horizontalBar->value(), 92);
    EXPECT_EQ(Tested().windows.verticalBar->value(), 16);
    EXPECT_TRUE(MainViewShows({92, 16}));
    EXPECT_EQ(OverviewDifference({92, 16}), "");

    // After the release a move no longer drags, so the origin stays at {92, 16}.
    SendMouseInput(Tested().windows.overview, MouseInput::LeftRelease, 300, 60);
    EXPECT_FALSE(Tested().document.Editing().buttonHeld);
    SendMouseInput(Tested().windows.overview, MouseInput::Move, 0, 0);
    EXPECT_EQ(Tested().document.Editing().origin, (CellPosition{92, 16}));
}

TEST_F(ToolWindowsTest, AButtonPressedInTheMainViewDragsTheOverviewToo) {
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);

    // The button goes down in the main view, but the move that follows is sent to the overview.
    SendMouseInput(Tested().windows.main, MouseInput::LeftPress, Centre(2), Centre(2));
    SendMouseInput(Tested().windows.overview, MouseInput::Move, 151, 30);
    EXPECT_EQ(Tested().document.Editing().origin, (CellPosition{42, 6}));
    SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, Centre(2), Centre(2));

    // The jump dropped the mark: the release puts nothing.
    EXPECT_FALSE(Tested().document.Editing().buttonHeld);
    EXPECT_EQ(Tested().document.Editing().mode, EDIT_NONE);
    // Every cell is still 0, so neither the press nor the release put a part anywhere.
    for (TileCode code : Tested().document.Editing().map) {
        ASSERT_EQ(code, 0);
    }
}

// The mouse events that reach the main window's client area, routed there.
int MainWindowMouseEvents(QEvent* event) {
    // Counts one for each press, move or release, so summing over the watch gives the number of
    // mouse events that reached the main view.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return 1;
        default:
            return 0;
    }
}

// The press of a palette tile (code 37) released over the marked cell, then a
// click of its own in the main view.
void PickInThePaletteAndClickTheMainView() {
    // Pixel (229, 101) lies in column 7, row 3 of the tiles, which is code 37. The move and
    // release then land on view cell (2, 3), and the click on view cell (5, 5).
    SendMouseInput(Tested().windows.parts, MouseInput::LeftPress, 7 * TILE_SIZE + 5,
                   3 * TILE_SIZE + 5);
    SendMouseInput(Tested().windows.main, MouseInput::Move, Centre(2), Centre(3));
    SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, Centre(2), Centre(3));
    Click(Tested().windows.main, Centre(5), Centre(5));
}

TEST_F(ToolWindowsTest, WhileAQuestionOrAFileDialogIsOpenNoMouseMessageReachesTheMainWindow) {
    struct Modal {
        const char* name;
        void (*open)();
    };
    const Modal modals[] = {
        {"the quit question",
         [] {
             // The queued No answers the quit question that the close box raises.
             QueueMessageBoxAnswer(MessageBoxAnswer::No);
             ClickCloseBox(Tested().windows.main);
         }},
        {"the open dialog",
         [] {
             // The queued cancel closes the open dialog with no file chosen.
             QueueFileDialogCancel();
             ChooseMenuItem(Tested().windows.main, IDM_OPEN);
         }},
    };
    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
    // View cell (2, 3) is map cell (2, 23) at the starting origin; the click puts part 1 there and
    // leaves the cell marked.
    Click(Tested().windows.main, Centre(2), Centre(3));
    ASSERT_EQ(MapCell(Tested().document.Editing().map, 2, 23), 1);
    ASSERT_EQ(Tested().document.Editing().mode, EDIT_CELL);
    // As if just saved, so that a No to the quit question keeps the editor.
    MarkMapSaved(Tested().document.Editing());
    // A count of mouse events that reach the main view's client area during each modal, and
    // afterwards.
    int mainWindowMouseEvents = 0;
    // After the routing, which hands each event to the client under the pointer.
    const EventWatch watch(ClientOf(Tested().windows.main), [&](QObject*, QEvent* event) {
        mainWindowMouseEvents += MainWindowMouseEvents(event);
    });

    for (const Modal& modal : modals) {
        mainWindowMouseEvents = 0;
        // The hand is queued to run while the next modal is open, and modal.open() then opens that
        // modal.
        WhileNextModalIsOpen(PickInThePaletteAndClickTheMainView);

        modal.open();

        // None of the hand's mouse events reached the main view: the marked cell, the mode, the
        // cursor and cell (5, 25) are all as before.
        EXPECT_EQ(mainWindowMouseEvents, 0) << modal.name;
        EXPECT_EQ(MapCell(Tested().document.Editing().map, 2, 23), 1) << modal.name;
        EXPECT_EQ(MapCell(Tested().document.Editing().map, 5, 25), 0) << modal.name;
        EXPECT_EQ(Tested().document.Editing().mode, EDIT_CELL) << modal.name;
        EXPECT_EQ(Tested().document.Editing().cursor, (CellPosition{2, 3})) << modal.name;
        // The palette has no owner, and nothing blocks it.
        EXPECT_EQ(CurrentPartCode(Tested().document.Editing()), 37) << modal.name;
        EXPECT_EQ(PaletteDifference(), "") << modal.name;
        // Resets the part to code 1, so the next modal's pick of 37 is proven to come from its own
        // press.
        Tested().document.Editing().part = {0, 1};
    }
    // The No to the quit question left the main window open.
    ASSERT_TRUE(WindowOpen(Tested().windows.main));

    // Closed, it blocks nothing: the same hand puts the part and marks the cell.
    PickInThePaletteAndClickTheMainView();

    // Without a modal, the same hand's release puts 37 on the marked cell (2, 23), and its click
    // puts 37 at (5, 25) and moves the cursor to (5, 5).
    EXPECT_GT(mainWindowMouseEvents, 0);
    EXPECT_EQ(MapCell(Tested().document.Editing().map, 2, 23), 37);
    EXPECT_EQ(MapCell(Tested().document.Editing().map, 5, 25), 37);
    EXPECT_EQ(Tested().document.Editing().cursor, (CellPosition{5, 5}));
}

// The overview is open from its first paint, as the window the editor draws
// it into, and closed by its close box, which gives its item back.
TEST_F(ToolWindowsTest, TheOverviewIsTheEditorsFromItsFirstPaintUntilItsClose) {
    // Only each receiver's first paint is recorded. keptAtFirstPaint is set again for each newly
    // painted receiver, so in the end it describes the last one, which the check below requires to
    // be the overview's client area.
    std::vector<QObject*> painted;
    bool keptAtFirstPaint = false;
    const EventWatch watch(qApp, [&](QObject* receiver, QEvent* event) {
        if (event->type() != QEvent::Paint ||
            std::find(painted.begin(), painted.end(), receiver) != painted.end()) {
            return;
        }
        painted.push_back(receiver);
        keptAtFirstPaint = Tested().windows.overviewView == receiver;
    });

    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);
    ProcessQueuedEvents();  // its exposure, and the paint on the screen

    // At least one client area must have been painted, and the overview's was the last one painted
    // for the first time.
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back(), ClientOf(Tested().windows.overview));
    EXPECT_TRUE(keptAtFirstPaint);
    EXPECT_FALSE(MenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW)->isEnabled());
    ClickCloseBox(Tested().windows.overview);
    EXPECT_FALSE(WindowOpen(Tested().windows.overview));
    EXPECT_TRUE(MenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW)->isEnabled());
}

TEST_F(ToolWindowsTest, AfterTheMainWindowHasGoneTheToolWindowsDrawNothingAndStillClose) {
    ChooseMenuItem(Tested().windows.main, IDM_PARTS_WINDOW);
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);
    // Ends the main window while both tool windows stay open. The sheet is then empty, which the
    // assert below checks.
    EndMainWindow(Tested());
    ProcessQueuedEvents();
    ASSERT_TRUE(Tested().sheet.Empty());
    const CellPosition origin = Tested().document.Editing().origin;

    struct Tool {
        QWidget* window;
        int width;
        int height;
    };
    for (const Tool& tool : {Tool{Tested().windows.parts, PALETTE_WIDTH, PALETTE_HEIGHT},
                             Tool{Tested().windows.overview, OVERVIEW_WIDTH, OVERVIEW_HEIGHT}}) {
        // After blackening, neither a repaint nor a press, move and release draws anything, and
        // neither changes the part or the origin.
        Blacken(tool.window, tool.width, tool.height);
        PaintAgain(tool.window);
        SendMouseInput(tool.window, MouseInput::LeftPress, 100, 50);
        SendMouseInput(tool.window, MouseInput::Move, 200, 70);
        SendMouseInput(tool.window, MouseInput::LeftRelease, 200, 70);
        EXPECT_TRUE(AllBlack(tool.window, tool.width, tool.height));
    }
    EXPECT_EQ(CurrentPartCode(Tested().document.Editing()), 1);
    EXPECT_EQ(Tested().document.Editing().origin, origin);

    // Both tool windows still close by their close boxes.
    ClickCloseBox(Tested().windows.parts);
    ClickCloseBox(Tested().windows.overview);
    EXPECT_FALSE(WindowOpen(Tested().windows.parts));
    EXPECT_FALSE(WindowOpen(Tested().windows.overview));
}

// Opened with too little memory left for its picture, a tool window is a
// warning, its menu item stays enabled and the map as it was; with enough,
// it opens whole.
TEST_F(ToolWindowsTest, WithoutMemoryForItsPictureAToolWindowIsAWarningAndTheMapStays) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#endif
    FillMapWithPattern();
    // A copy of the map, to check after each try that neither a failed nor a successful opening
    // changed it.
    const MapCodes map = Tested().document.Editing().map;
    struct Tool {
        int commandId;
        QPointer<QWidget> EditorWindows::*handle;
        // Captureless lambdas convert to this plain function pointer type, so the overview can use
        // its comparison at origin {0, MAX_ORIGIN_ROW}.
        std::string (*difference)();
    };
    for (const Tool& tool : {Tool{IDM_PARTS_WINDOW, &EditorWindows::parts, PaletteDifference},
                             Tool{IDM_OVERVIEW_WINDOW, &EditorWindows::overview, [] {
                                      return OverviewDifference({0, MAX_ORIGIN_ROW});
                                  }}}) {
        int warned = 0;
        int opened = 0;
        // Limits run from 0 to 1 MiB in 32 KiB steps, 33 tries per window; the checks after the
        // loop need at least one try to warn and one to open.
        for (std::size_t room = 0; room <= 1024 * 1024; room += 32 * 1024) {
            ASSERT_TRUE(WithAddressSpaceRoom(room, [&] {
                ChooseMenuItem(Tested().windows.main, tool.commandId);
                return true;
            }));
            const std::vector<AskedMessageBox> boxes = TakeAskedMessageBoxes();
            const QPointer<QWidget> window = Tested().windows.*tool.handle;
            if (WindowOpen(window)) {
                ++opened;
                // An opened window raised no box and shows its whole picture; closing it lets the
                // next try open it again.
                EXPECT_TRUE(boxes.empty()) << room;
                EXPECT_EQ(tool.difference(), "") << room;
                ClickCloseBox(window);
            } else {
                ++warned;
                // A failed opening raises exactly one NOT_ENOUGH_MEMORY_BOX and leaves the menu
                // item enabled, so the window can be opened later.
                EXPECT_EQ(boxes, std::vector<AskedMessageBox>{NOT_ENOUGH_MEMORY_BOX}) << room;
                EXPECT_TRUE(MenuItem(Tested().windows.main, tool.commandId)->isEnabled()) << room;
            }
            EXPECT_TRUE(Tested().document.Editing().map == map) << room;
        }
        EXPECT_GT(warned, 0) << tool.commandId;
        EXPECT_GT(opened, 0) << tool.commandId;
    }
}

}  // namespace
