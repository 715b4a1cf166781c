/*
 * Tests of the editor's main window, built on EditorWindowTest, which makes a fresh window for
 * each test. Mouse input is sent to the window, and the editor's map, mode, scroll bars and menu
 * items are checked. ViewDifference then compares every pixel of the view with a picture worked
 * out from the map, the sheet and any selection frame. Derived fixtures change SetUpTestSuite so
 * that the window starts in a folder with a broken, a large or a small pt_edit.bmp. The final
 * suite answers the quit question both ways for the close box and the Exit item.
 */
#include "gui/main_window.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <QTimer>

#include <optional>
#include <sstream>
#include <string>

#include "core/editor.h"
#include "core/map_grid.h"
#include "core/selection.h"
#include "gui/overview_window.h"
#include "gui/sheet_source.h"
#include "gui/testing/message_box_script.h"
#include "gui/testing/test_input.h"
#include "picture/map_view_painting.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "tests/gui/editor_window_test.h"
#include "tests/gui/expected_boxes.h"
#include "tests/support/bmp_file.h"
#include "tests/support/test_files.h"

namespace {

// The view in client pixels; by ViewCellAt's test below, 576 by 320.
constexpr int VIEW_WIDTH = VIEW_COLUMNS * TILE_SIZE;
constexpr int VIEW_HEIGHT = VIEW_ROWS * TILE_SIZE;
// The colour expected wherever a tile reaches past the sheet's edges; this also covers a blank
// sheet.
constexpr Colour WHITE = RgbColour(255, 255, 255);

// A cell's centre, in client pixels.
int Centre(int cell) {
    // For example, cell 5 gives 5 * TILE_SIZE + TILE_SIZE / 2, well away from either edge of the
    // cell.
    return cell * TILE_SIZE + TILE_SIZE / 2;
}

class MainWindowTest : public EditorWindowTest {
  protected:
    // A press and release at the same point with no move between them, so the editor marks one
    // cell and puts the current part there instead of dragging out a range.
    static void Click(int x, int y) {
        SendMouseInput(Tested().windows.main, MouseInput::LeftPress, x, y);
        SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, x, y);
    }

    // Compares the whole view with the map seen from origin on sheet (white
    // beyond its edges), framed around frame if there is one; describes the
    // first wrong pixel.
    static std::string ViewDifference(CellPosition origin, std::optional<CellRange> frame,
                                      const BmpShape& sheet = SHEET) {
        // Every wrong pixel is counted, but only the first one is described, which keeps a failure
        // message short.
        int wrong = 0;
        std::ostringstream first;
        for (int y = 0; y < VIEW_HEIGHT; ++y) {
            for (int x = 0; x < VIEW_WIDTH; ++x) {
                // The map cell under the pixel is the origin plus the whole tiles to its left and
                // above it.
                const TileCode code =
                    MapCell(Tested().document.Editing().map, origin.column + x / TILE_SIZE,
                            origin.row + y / TILE_SIZE);
                // The sheet holds ten tiles to a row, so code 23 is taken from tile column 3 and
                // tile row 2, offset within the tile by the pixel's own offset.
                const int sheetX = TILE_SIZE * (code % 10) + x % TILE_SIZE;
                const int sheetY = TILE_SIZE * (code / 10) + y % TILE_SIZE;
                // Tiles that lie partly or wholly past the sheet's right or bottom edge are
                // expected to show white there; SmallSheetTest depends on this.
                Colour expected = sheetX < sheet.width && sheetY < sheet.height
                                      ? ExpectedColour(sheet, sheetX, sheetY)
                                      : WHITE;
                // A frame pixel is expected to show the selection colour whatever tile lies
                // beneath it.
                if (frame && InFrame(*frame, x, y)) {
                    expected = SELECTION_COLOUR;
                }
                const Colour shown = ImagePixel(Tested().windows.main, x, y);
                // The pre-increment makes the description run only for the first mismatch.
                if (shown != expected && ++wrong == 1) {
                    first << " first at (" << x << ", " << y << "): " << std::hex << shown
                          << " instead of " << expected;
                }
            }
        }
        // An empty string means a match, so EXPECT_EQ against "" prints the description when the
        // check fails.
        return wrong == 0 ? "" : std::to_string(wrong) + " wrong pixels;" + first.str();
    }

    // Inside the 4-pixel band on the inner edge of the range's block of cells.
    static bool InFrame(const CellRange& range, int x, int y) {
        // The range's right and bottom are inclusive, hence the +1: range {3, 2, 7, 6} covers x
        // from 3 * TILE_SIZE up to, but not including, 8 * TILE_SIZE.
        const int left = TILE_SIZE * range.left;
        const int top = TILE_SIZE * range.top;
        const int right = TILE_SIZE * (range.right + 1);
        const int bottom = TILE_SIZE * (range.bottom + 1);
        const bool inBlock = x >= left && x < right && y >= top && y < bottom;
        // Only the outer four pixels on the inside of the block count as frame, on each of its
        // four sides.
        return inBlock && (x < left + 4 || x >= right - 4 || y < top + 4 || y >= bottom - 4);
    }

    // True only when Fill, Copy and Paste are all in the wanted state, so EditItemsEnabled(false)
    // means all three are disabled.
    static bool EditItemsEnabled(bool enabled) {
        return MenuItem(Tested().windows.main, IDM_FILL)->isEnabled() == enabled &&
               MenuItem(Tested().windows.main, IDM_COPY)->isEnabled() == enabled &&
               MenuItem(Tested().windows.main, IDM_PASTE)->isEnabled() == enabled;
    }

    // A map whose cells mostly differ from their neighbours.
    static void FillMapWithPattern() {
        // Neighbours differ by 7 across and by 3 down (modulo TILE_CODE_COUNT), so scrolling by a
        // line or a page shows a visibly different picture.
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                MapCell(Tested().document.Editing().map, column, row) =
                    (column * 7 + row * 3) % TILE_CODE_COUNT;
            }
        }
    }
};

// 575 and 319 are the last pixels of cell (17, 9); 576 and 320 are the first pixels beyond it, and
// negative or huge positions are refused too.
TEST(ViewCellAtTest, PositionsOffTheViewCellsAreRefused) {
    EXPECT_EQ(ViewCellAt(575, 319), (CellPosition{17, 9}));
    EXPECT_EQ(ViewCellAt(0, 0), (CellPosition{0, 0}));
    EXPECT_EQ(ViewCellAt(2 * TILE_SIZE + 30, 2 * TILE_SIZE + 1), (CellPosition{2, 2}));
    EXPECT_FALSE(ViewCellAt(576, 100));
    EXPECT_FALSE(ViewCellAt(100, 320));
    EXPECT_FALSE(ViewCellAt(-1, 10));
    EXPECT_FALSE(ViewCellAt(10, -1));
    EXPECT_FALSE(ViewCellAt(65535, 65535));
}

TEST_F(MainWindowTest, StartsOnTheBottomLeftOfAnEmptyMap) {
    // A start with a readable sheet asks nothing.
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    // "ぺりおツール Version2.1 [map.kvd]"
    EXPECT_EQ(WindowCaption(Tested().windows.main),
              "\x82\xd8\x82\xe8\x82\xa8\x83\x63\x81[\x83\x8b Version2.1 [map.kvd]");
    // The scroll bars mirror the origin: the horizontal one starts at column 0 and the vertical
    // one at the bottom row, MAX_ORIGIN_ROW.
    EXPECT_EQ(Tested().windows.horizontalBar->value(), 0);
    EXPECT_EQ(Tested().windows.verticalBar->value(), MAX_ORIGIN_ROW);
    EXPECT_EQ(Tested().document.Editing().origin, (CellPosition{0, MAX_ORIGIN_ROW}));
    for (int code : Tested().document.Editing().map) {
        ASSERT_EQ(code, 0);
    }
    EXPECT_EQ(ViewDifference({0, MAX_ORIGIN_ROW}, std::nullopt), "");
    // Nothing is marked yet, so the edit items start out disabled.
    EXPECT_TRUE(EditItemsEnabled(false));
    EXPECT_TRUE(MenuItem(Tested().windows.main, IDM_NEW)->isEnabled());
}

TEST_F(MainWindowTest, AClickPutsTheCurrentPartAndFramesTheCell) {
    for (const CellPosition cell : {CellPosition{0, 0}, CellPosition{5, 3}, CellPosition{17, 9}}) {
        Click(Centre(cell.column), Centre(cell.row));

        // The view begins at row MAX_ORIGIN_ROW, so view row r is map row MAX_ORIGIN_ROW + r. Part
        // 1 is the current part at start.
        EXPECT_EQ(MapCell(Tested().document.Editing().map, cell.column, MAX_ORIGIN_ROW + cell.row),
                  1);
        EXPECT_EQ(ViewDifference({0, MAX_ORIGIN_ROW},
                                 CellRange{cell.column, cell.row, cell.column, cell.row}),
                  "")
            << "cell " << cell.column << ", " << cell.row;
        EXPECT_TRUE(EditItemsEnabled(true));
    }
}

TEST_F(MainWindowTest, ADraggedRangeFramesExactlyItsCellsWhicheverWayItWasDragged) {
    struct Drag {
        CellPosition from;
        CellPosition to;
        CellRange framed;
    };
    // Each range is dragged in all four directions, and every direction must produce the same
    // normalised range.
    const Drag drags[] = {
        {{3, 2}, {7, 6}, {3, 2, 7, 6}},   {{7, 6}, {3, 2}, {3, 2, 7, 6}},
        {{3, 6}, {7, 2}, {3, 2, 7, 6}},   {{7, 2}, {3, 6}, {3, 2, 7, 6}},
        {{0, 0}, {17, 9}, {0, 0, 17, 9}}, {{17, 9}, {0, 0}, {0, 0, 17, 9}},
    };
    for (const Drag& drag : drags) {
        SendMouseInput(Tested().windows.main, MouseInput::LeftPress, Centre(drag.from.column),
                       Centre(drag.from.row));
        // The move lands 9 pixels off the target cell's centre but still inside the cell, and the
        // release lands on the cell's centre, so only the cell decides the range.
        SendMouseInput(Tested().windows.main, MouseInput::Move, Centre(drag.to.column) + 9,
                       Centre(drag.to.row) - 9);
        SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, Centre(drag.to.column),
                       Centre(drag.to.row));

        EXPECT_EQ(Tested().document.Editing().mode, EDIT_RANGE);
        EXPECT_EQ(ViewDifference({0, MAX_ORIGIN_ROW}, drag.framed), "")
            << "from " << drag.from.column << ", " << drag.from.row;
    }
    // Marking ranges puts nothing.
    for (int code : Tested().document.Editing().map) {
        ASSERT_EQ(code, 0);
    }
}

// The table's numbers show the steps: horizontally a page is 10 columns and the end is 162,
// vertically a page is 5 rows and the end is 20, and a step past either end clamps.
TEST_F(MainWindowTest, ScrollStepsMoveTheViewAndStopAtTheEnds) {
    struct Scroll {
        bool horizontal;
        int start;
        std::optional<ScrollStep> request;  // nothing: a drag of the thumb to target
        int target;
    };
    // Bottom and Top are sent as well, but the view does not follow them, so the value stays where
    // it started.
    const Scroll scrolls[] = {
        {true, 0, ScrollStep::LineForward, 1},
        {true, 0, ScrollStep::LineBack, 0},
        {true, 162, ScrollStep::LineForward, 162},
        {true, 50, ScrollStep::PageForward, 60},
        {true, 155, ScrollStep::PageForward, 162},
        {true, 5, ScrollStep::PageBack, 0},
        {true, 0, std::nullopt, 100},
        {true, 40, ScrollStep::Bottom, 40},  // not a request the view follows
        {false, 20, ScrollStep::LineBack, 19},
        {false, 20, ScrollStep::LineForward, 20},
        {false, 0, ScrollStep::LineBack, 0},
        {false, 20, ScrollStep::PageBack, 15},
        {false, 3, ScrollStep::PageBack, 0},
        {false, 18, ScrollStep::PageForward, 20},
        {false, 20, std::nullopt, 7},
        {false, 9, ScrollStep::Top, 9},
    };
    FillMapWithPattern();
    for (const Scroll& scroll : scrolls) {
        QScrollBar* bar =
            scroll.horizontal ? Tested().windows.horizontalBar : Tested().windows.verticalBar;
        // Each case first drags the thumb to its own start, so no case depends on the one before
        // it; the ASSERT stops the test if even that fails.
        DragScrollBarThumb(bar, scroll.start);
        ASSERT_EQ(bar->value(), scroll.start);
        // The coordinate along the other bar must not move.
        const CellPosition before = Tested().document.Editing().origin;
        if (scroll.request) {
            RequestScroll(bar, *scroll.request);
        } else {
            DragScrollBarThumb(bar, scroll.target);
        }

        const CellPosition expected = scroll.horizontal
                                          ? CellPosition{scroll.target, before.row}
                                          : CellPosition{before.column, scroll.target};
        EXPECT_EQ(bar->value(), scroll.target);
        EXPECT_EQ(Tested().document.Editing().origin, expected);
        EXPECT_EQ(ViewDifference(expected, std::nullopt), "")
            << (scroll.horizontal ? "horizontal" : "vertical") << " from " << scroll.start;
    }
}

TEST_F(MainWindowTest, APaintWhileACellIsMarkedRedrawsItsFrameWithTheEditItemsEnabled) {
    // A press alone, with no release, already marks the cell.
    SendMouseInput(Tested().windows.main, MouseInput::LeftPress, Centre(4), Centre(5));
    ASSERT_EQ(Tested().document.Editing().mode, EDIT_CELL);
    // The view is blackened first, so any tile or frame pixel the repaint skips shows up as black.
    FillClient(Tested().windows.main, {0, 0, VIEW_WIDTH, VIEW_HEIGHT}, RgbColour(0, 0, 0));

    PaintAgain(Tested().windows.main);

    EXPECT_TRUE(EditItemsEnabled(true));
    EXPECT_EQ(ViewDifference({0, MAX_ORIGIN_ROW}, CellRange{4, 5, 4, 5}), "");
}

// Started where there is no usable sheet: one warning, and editing goes on
// over a blank sheet.
class MissingSheetTest : public MainWindowTest {
  protected:
    // This hides EditorWindowTest's SetUpTestSuite, so the suite's windows start in a folder whose
    // pt_edit.bmp is a four-byte file.
    static void SetUpTestSuite() {
        static const std::string folder = TemporaryFolder();
        WriteBytes(folder + "/pt_edit.bmp", {'B', 'M', 0, 0});
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
};

TEST_F(MissingSheetTest, OneWarningThenTheViewIsBlankAndEditable) {
    // The only box asked is the sheet warning, raised as the window is created.
    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{SHEET_WARNING_BOX});
    Click(Centre(3), Centre(4));

    EXPECT_EQ(MapCell(Tested().document.Editing().map, 3, MAX_ORIGIN_ROW + 4), 1);
    int wrong = 0;
    for (int y = 0; y < VIEW_HEIGHT; ++y) {
        for (int x = 0; x < VIEW_WIDTH; ++x) {
            // With no sheet, the whole view is expected to be white apart from the clicked cell's
            // frame.
            const Colour expected = InFrame({3, 4, 3, 4}, x, y) ? SELECTION_COLOUR : WHITE;
            wrong += ImagePixel(Tested().windows.main, x, y) != expected ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A sheet as large as the editor takes room to hold: far more memory than the
// windows' pictures.
constexpr BmpShape LARGE_SHEET{.bitCount = 24, .width = 2048, .height = 1024};

class LargeSheetTest : public MainWindowTest {
  protected:
    static void SetUpTestSuite() {
        static const std::string folder = TemporaryFolder();
        WriteBytes(folder + "/pt_edit.bmp", BuildBmp(LARGE_SHEET));
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
};

// Started with too little memory left for the sheet, the editor warns of
// that, not of the file; with enough, the sheet is read whole.
TEST_F(LargeSheetTest, WithoutMemoryForTheSheetTheWarningSaysSo) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#endif
    // At the start there is room enough, so the large sheet loads without a box.
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    int warned = 0;
    int read = 0;
    // Twenty-five tries, from no room up to 48 MiB in 2 MiB steps, expected to span the point
    // where the sheet starts to fit.
    for (std::size_t room = 0; room <= 48 * 1024 * 1024; room += 2 * 1024 * 1024) {
        // The previous sheet is dropped first, so its memory is not counted against this try's
        // room.
        Tested().sheet = PixelImage();
        ASSERT_TRUE(WithAddressSpaceRoom(room, [] {
            LoadSheetAndClearMap(Tested(), "pt_edit.bmp");
            return true;
        }));
        // Each try either reads the sheet silently or asks only the memory warning, never the
        // warning about an unusable file.
        const std::vector<AskedMessageBox> boxes = TakeAskedMessageBoxes();
        if (boxes.empty()) {
            ++read;
            // The corners and one middle pixel show that the sheet was read whole, not cut short.
            for (const auto& [x, y] : std::vector<std::pair<int, int>>{
                     {0, 0}, {2047, 0}, {0, 1023}, {2047, 1023}, {1000, 500}}) {
                EXPECT_EQ(Tested().sheet.Pixel(x, y), ExpectedColour(LARGE_SHEET, x, y))
                    << room << " at " << x << ", " << y;
            }
        } else {
            ++warned;
            EXPECT_EQ(boxes, std::vector<AskedMessageBox>{NOT_ENOUGH_MEMORY_BOX}) << room;
        }
    }
    // Both outcomes must occur; otherwise the range of rooms tried never crossed the limit.
    EXPECT_GT(warned, 0);
    EXPECT_GT(read, 0);
}

// A valid sheet far smaller than the views need: most tiles and every swatch
// lie beyond its edges.
constexpr BmpShape SMALL_SHEET{.bitCount = 24, .width = 64, .height = 40};

class SmallSheetTest : public MainWindowTest {
  protected:
    static void SetUpTestSuite() {
        static const std::string folder = TemporaryFolder();
        WriteBytes(folder + "/pt_edit.bmp", BuildBmp(SMALL_SHEET));
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
};

TEST_F(SmallSheetTest, EveryCopyDrawsEveryPixelSoNoFrameOutlivesAMoveOfTheSelection) {
    EXPECT_TRUE(TakeAskedMessageBoxes().empty());
    FillMapWithPattern();
    const CellPosition origin{0, MAX_ORIGIN_ROW};
    // Press, move and release, so each drag marks a range rather than a cell.
    const auto drag = [](CellPosition from, CellPosition to) {
        SendMouseInput(Tested().windows.main, MouseInput::LeftPress, Centre(from.column),
                       Centre(from.row));
        SendMouseInput(Tested().windows.main, MouseInput::Move, Centre(to.column), Centre(to.row));
        SendMouseInput(Tested().windows.main, MouseInput::LeftRelease, Centre(to.column),
                       Centre(to.row));
    };

    drag({3, 4}, {6, 7});
    // The second drag moves the selection elsewhere, so any leftover of the first range's frame
    // would show as selection colour outside the new frame.
    drag({10, 1}, {12, 2});

    const CellRange range{10, 1, 12, 2};
    int strayFramePixels = 0;
    for (int y = 0; y < VIEW_HEIGHT; ++y) {
        for (int x = 0; x < VIEW_WIDTH; ++x) {
            strayFramePixels += !InFrame(range, x, y) &&
                                ImagePixel(Tested().windows.main, x, y) == SELECTION_COLOUR;
        }
    }
    EXPECT_EQ(strayFramePixels, 0);
    // The full comparison runs as well, over a sheet on which most tiles fall partly or wholly
    // white.
    EXPECT_EQ(ViewDifference(origin, range, SMALL_SHEET), "");

    // Every swatch lies beyond the sheet: the overview is white throughout.
    ChooseMenuItem(Tested().windows.main, IDM_OVERVIEW_WINDOW);
    int notWhite = 0;
    for (int y = 0; y < MAP_ROWS * SWATCH_SIZE; ++y) {
        for (int x = 0; x < MAP_COLUMNS * SWATCH_SIZE; ++x) {
            // The overview must be white everywhere, since every swatch lies past the small sheet.
            notWhite += ImagePixel(Tested().windows.overview, x, y) != WHITE;
        }
    }
    EXPECT_EQ(notWhite, 0);
}

enum class CloseBy { CloseBox, ExitItem };

const char* NameOf(CloseBy way) {
    return way == CloseBy::CloseBox ? "CloseBox" : "ExitItem";
}

void PrintTo(CloseBy way, std::ostream* out) {
    *out << NameOf(way);
}

// Close is static, but it still reads the current test's parameter through GetParam.
class CloseQuestionTest : public MainWindowTest, public ::testing::WithParamInterface<CloseBy> {
  protected:
    static void Close() {
        if (GetParam() == CloseBy::CloseBox) {
            ClickCloseBox(Tested().windows.main);
        } else {
            ChooseMenuItem(Tested().windows.main, IDM_EXIT);
        }
    }
};

TEST_P(CloseQuestionTest, NoKeepsTheEditorAsItWas) {
    // The click changes the map, and MarkMapSaved then leaves nothing unsaved, so the plain quit
    // question is asked rather than the save-changes one.
    Click(Centre(2), Centre(2));
    // As if just saved, so that the question is the one without unsaved changes.
    MarkMapSaved(Tested().document.Editing());
    // The queued answer is used by the next box the editor asks.
    QueueMessageBoxAnswer(MessageBoxAnswer::No);

    Close();

    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{QUIT_QUESTION_BOX});
    // After No, the window stays open and the map, view and frame are unchanged.
    EXPECT_TRUE(WindowOpen(Tested().windows.main));
    EXPECT_EQ(MapCell(Tested().document.Editing().map, 2, MAX_ORIGIN_ROW + 2), 1);
    EXPECT_EQ(ViewDifference({0, MAX_ORIGIN_ROW}, CellRange{2, 2, 2, 2}), "");
}

TEST_P(CloseQuestionTest, YesEndsTheEditorWithExitCodeZero) {
    QueueMessageBoxAnswer(MessageBoxAnswer::Yes);

    // Closed while the message loop runs the editor, as by the user.
    QTimer::singleShot(0, [] { Close(); });
    // loopRunning is set only while exec runs here.
    Tested().loopRunning = true;
    const int exitCode = QApplication::exec();
    Tested().loopRunning = false;

    EXPECT_EQ(TakeAskedMessageBoxes(), std::vector<AskedMessageBox>{QUIT_QUESTION_BOX});
    EXPECT_FALSE(WindowOpen(Tested().windows.main));
    // Once it ends, the editor no longer holds a sheet.
    EXPECT_TRUE(Tested().sheet.Empty());
    // Answering Yes ends the loop with exit code 0.
    EXPECT_EQ(exitCode, 0);
}

// Each test of the suite runs once for the close box and once for the Exit item, and is named
// after the way it closes.
INSTANTIATE_TEST_SUITE_P(Ways, CloseQuestionTest,
                         ::testing::Values(CloseBy::CloseBox, CloseBy::ExitItem),
                         [](const ::testing::TestParamInfo<CloseBy>& way) {
                             return NameOf(way.param);
                         });

}  // namespace
