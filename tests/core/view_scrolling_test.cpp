/*
 * Checks how scroll-bar steps, wheel notches and jumps move editor.origin and what they ask of the
 * view. Origins stay within columns 0 to 162 and rows 0 to 20. A step that moves the view clears
 * any selection and repaints between erasing the overview frame at the old origin and drawing it
 * at the new one. Wheel notches are checked against the same number of bar line steps run on a
 * separate editor.
 */
#include "core/view_scrolling.h"

#include <cstdlib>

#include "tests/core/core_fixture.h"

namespace {

class ViewScrollingTest : public CoreTest {
  protected:
    // Clearing the calls leaves only what the handler under test requests.
    void StartAt(int column, int row) {
        editor.origin = {column, row};
        view.calls.clear();
    }
};

TEST_F(ViewScrollingTest, LinePageAndThumbRequestsMoveTheOriginWithinRange) {
    struct Case {
        bool horizontal;
        int start;
        ScrollStep step;
        int thumb;
        int expected;
    };
    // A page is 10 columns or 5 rows, and past either end the origin clamps: 155 + 10 stops at
    // 162, 18 + 5 at 20 and 7 - 10 at 0. Thumb steps set the origin to the thumb value.
    const Case cases[] = {
        {true, 5, ScrollStep::LineForward, 0, 6},    {true, 5, ScrollStep::LineBack, 0, 4},
        {true, 0, ScrollStep::LineBack, 0, 0},       {true, 162, ScrollStep::LineForward, 0, 162},
        {true, 20, ScrollStep::PageForward, 0, 30},  {true, 155, ScrollStep::PageForward, 0, 162},
        {true, 30, ScrollStep::PageBack, 0, 20},     {true, 7, ScrollStep::PageBack, 0, 0},
        {true, 0, ScrollStep::ThumbTrack, 100, 100}, {true, 0, ScrollStep::ThumbPosition, 162, 162},
        {false, 10, ScrollStep::LineForward, 0, 11}, {false, 20, ScrollStep::LineBack, 0, 19},
        {false, 20, ScrollStep::LineForward, 0, 20}, {false, 0, ScrollStep::LineBack, 0, 0},
        {false, 10, ScrollStep::PageForward, 0, 15}, {false, 18, ScrollStep::PageForward, 0, 20},
        {false, 10, ScrollStep::PageBack, 0, 5},     {false, 3, ScrollStep::PageBack, 0, 0},
        {false, 20, ScrollStep::ThumbTrack, 4, 4},   {false, 20, ScrollStep::ThumbPosition, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        // The other coordinate is set to 7 so the test can see that it is left unchanged.
        const int otherAxis = 7;
        if (c.horizontal) {
            StartAt(c.start, otherAxis);
        } else {
            StartAt(otherAxis, c.start);
        }
        const bool handled = c.horizontal ? HandleHorizontalScroll(editor, view, c.step, c.thumb)
                                          : HandleVerticalScroll(editor, view, c.step, c.thumb);
        EXPECT_TRUE(handled);
        const CellPosition expected = c.horizontal ? CellPosition{c.expected, otherAxis}
                                                   : CellPosition{otherAxis, c.expected};
        EXPECT_EQ(editor.origin, expected)
            << "start " << c.start << " step " << static_cast<int>(c.step);
        // The first request reports the new origin to the bars.
        EXPECT_EQ(view.calls.front(),
                  "Bars " + std::to_string(expected.column) + " " + std::to_string(expected.row));
    }
}

TEST_F(ViewScrollingTest, UnhandledStepsChangeNothing) {
    StartAt(40, 10);
    editor.mode = EDIT_RANGE;
    // Top and Bottom return false and leave the origin, the selection and the view alone.
    for (const ScrollStep step : {ScrollStep::Top, ScrollStep::Bottom}) {
        EXPECT_FALSE(HandleHorizontalScroll(editor, view, step, 3)) << static_cast<int>(step);
        EXPECT_FALSE(HandleVerticalScroll(editor, view, step, 3)) << static_cast<int>(step);
    }
    EXPECT_EQ(editor.origin, (CellPosition{40, 10}));
    EXPECT_EQ(editor.mode, EDIT_RANGE);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(ViewScrollingTest, ScrollClearsSelectionAndMovesTheOverviewFrameAroundTheOriginChange) {
    StartAt(0, 20);
    editor.mode = EDIT_DRAGGING;
    EXPECT_TRUE(HandleHorizontalScroll(editor, view, ScrollStep::LineForward, 0));
    // The order is: bars updated, edit commands greyed, frame erased at the old origin, view
    // repainted, frame drawn at the new one.
    const Requests expected = {"Bars 1 20", "EditCommands off", "FrameLeaving 0 20", "ViewCells",
                               "FrameArrived 1 20"};
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(editor.mode, EDIT_NONE);
}

TEST_F(ViewScrollingTest, RequestAtTheEndStillClearsAndRepaints) {
    StartAt(0, 20);
    editor.mode = EDIT_CELL;
    EXPECT_TRUE(HandleVerticalScroll(editor, view, ScrollStep::LineForward, 0));
    // At row 20 a line forward cannot move, but the selection is still cleared and the whole
    // sequence still runs, with the frame leaving and arriving at the same origin.
    const Requests expected = {"Bars 0 20", "EditCommands off", "FrameLeaving 0 20", "ViewCells",
                               "FrameArrived 0 20"};
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(editor.origin, (CellPosition{0, 20}));
    EXPECT_EQ(editor.mode, EDIT_NONE);
}

// Each notch is exactly the bar's line request: the same reports, in order.
TEST_F(ViewScrollingTest, EachWheelNotchIsALineRequestOfItsBar) {
    struct Case {
        int notches;
        bool across;
        ScrollStep step;  // the bar's request that one notch is
        CellPosition end;
    };
    // Positive notches scroll back and negative ones forward; -15 rows from row 10 stops at 20,
    // and zero notches do nothing, keeping EDIT_CELL.
    const Case cases[] = {
        {3, false, ScrollStep::LineBack, {40, 7}},
        {-2, false, ScrollStep::LineForward, {40, 12}},
        {2, true, ScrollStep::LineBack, {38, 10}},
        {-1, true, ScrollStep::LineForward, {41, 10}},
        {-15, false, ScrollStep::LineForward, {40, 20}},
        {0, false, ScrollStep::LineBack, {40, 10}},
    };
    for (const Case& c : cases) {
        // A separate editor and recording view show what the bar's line steps alone would request.
        Editor byBar;
        byBar.origin = {40, 10};
        RecordingView barView;
        for (int i = 0; i < std::abs(c.notches); ++i) {
            if (c.across) {
                HandleHorizontalScroll(byBar, barView, c.step, 0);
            } else {
                HandleVerticalScroll(byBar, barView, c.step, 0);
            }
        }
        Reset();
        StartAt(40, 10);
        editor.mode = EDIT_CELL;
        HandleViewWheel(editor, view, c.notches, c.across);
        EXPECT_EQ(editor.origin, c.end) << c.notches << " " << c.across;
        EXPECT_EQ(view.calls, barView.calls) << c.notches << " " << c.across;
        EXPECT_EQ(editor.mode, c.notches == 0 ? EDIT_CELL : EDIT_NONE);
    }
    // A wheel that reports a huge turn at once stops at the map's edge.
    StartAt(40, 10);
    // -1000000 notches across clamp at MAX_ORIGIN_COLUMN without changing the row.
    HandleViewWheel(editor, view, -1000000, true);
    EXPECT_EQ(editor.origin, (CellPosition{MAX_ORIGIN_COLUMN, 10}));
}

TEST_F(ViewScrollingTest, JumpRunsEveryStepEvenOntoTheCurrentOrigin) {
    // The first jump lands on the origin it starts from and still runs every request.
    const std::pair<CellPosition, CellPosition> jumps[] = {
        {{0, 20}, {0, 20}},
        {{10, 5}, {162, 0}},
    };
    for (const auto& [from, to] : jumps) {
        Reset();
        StartAt(from.column, from.row);
        editor.mode = EDIT_CELL;
        JumpViewTo(editor, view, to);
        const std::string toText = std::to_string(to.column) + " " + std::to_string(to.row);
        // Unlike a scroll, a jump moves the frame first, then updates the bars, greys the edit
        // commands and repaints.
        const Requests expected = {
            "FrameLeaving " + std::to_string(from.column) + " " + std::to_string(from.row),
            "FrameArrived " + toText, "Bars " + toText, "EditCommands off", "ViewCells"};
        EXPECT_EQ(view.calls, expected);
        EXPECT_EQ(editor.origin, to);
        EXPECT_EQ(editor.mode, EDIT_NONE);
    }
}

}  // namespace
