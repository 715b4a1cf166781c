#include "core/view_scrolling.h"

#include "tests/core/core_fixture.h"

namespace {

using ViewScrollingTest = CoreTest;

void StartAt(int column, int row) {
    ViewOrigin = {column, row};
    SetScrollBarPosition(ScrollBarKind::Horizontal, column);
    SetScrollBarPosition(ScrollBarKind::Vertical, row);
    RecordedRequests.clear();
}

TEST_F(ViewScrollingTest, LinePageAndThumbRequestsMoveTheOriginWithinRange) {
    struct Case {
        bool horizontal;
        int start;
        int code;
        int thumb;
        int expected;
    };
    const Case cases[] = {
        {true, 5, SB_LINERIGHT, 0, 6},      {true, 5, SB_LINELEFT, 0, 4},
        {true, 0, SB_LINELEFT, 0, 0},       {true, 162, SB_LINERIGHT, 0, 162},
        {true, 20, SB_PAGERIGHT, 0, 30},    {true, 155, SB_PAGERIGHT, 0, 162},
        {true, 30, SB_PAGELEFT, 0, 20},     {true, 7, SB_PAGELEFT, 0, 0},
        {true, 0, SB_THUMBTRACK, 100, 100}, {true, 0, SB_THUMBPOSITION, 162, 162},
        {false, 10, SB_LINEDOWN, 0, 11},    {false, 20, SB_LINEUP, 0, 19},
        {false, 20, SB_LINEDOWN, 0, 20},    {false, 0, SB_LINEUP, 0, 0},
        {false, 10, SB_PAGEDOWN, 0, 15},    {false, 18, SB_PAGEDOWN, 0, 20},
        {false, 10, SB_PAGEUP, 0, 5},       {false, 3, SB_PAGEUP, 0, 0},
        {false, 20, SB_THUMBTRACK, 4, 4},   {false, 20, SB_THUMBPOSITION, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        const int otherAxis = 7;
        if (c.horizontal) {
            StartAt(c.start, otherAxis);
        } else {
            StartAt(otherAxis, c.start);
        }
        const bool handled = c.horizontal ? HandleHorizontalScroll(c.code, c.thumb)
                                          : HandleVerticalScroll(c.code, c.thumb);
        EXPECT_TRUE(handled);
        const CellPosition expected = c.horizontal ? CellPosition{c.expected, otherAxis}
                                                   : CellPosition{otherAxis, c.expected};
        EXPECT_EQ(ViewOrigin, expected) << "start " << c.start << " code " << c.code;
        EXPECT_EQ(
            ScrollBarPosition(c.horizontal ? ScrollBarKind::Horizontal : ScrollBarKind::Vertical),
            c.expected);
    }
}

TEST_F(ViewScrollingTest, UnhandledCodesChangeNothing) {
    StartAt(40, 10);
    EditState = EDIT_RANGE;
    OverviewOpen = true;
    for (const int code : {SB_LEFT, SB_RIGHT, SB_ENDSCROLL, 9, -1}) {
        EXPECT_FALSE(HandleHorizontalScroll(code, 3)) << code;
        EXPECT_FALSE(HandleVerticalScroll(code, 3)) << code;
    }
    EXPECT_EQ(ViewOrigin, (CellPosition{40, 10}));
    EXPECT_EQ(EditState, EDIT_RANGE);
    EXPECT_TRUE(RecordedRequests.empty());
}

TEST_F(ViewScrollingTest, ScrollClearsSelectionAndMovesTheOverviewFrameAroundTheOriginChange) {
    StartAt(0, 20);
    EditState = EDIT_DRAGGING;
    OverviewOpen = true;
    EXPECT_TRUE(HandleHorizontalScroll(SB_LINERIGHT, 0));
    const Requests expected = {"SetBar H 1",      "Gray 144",     "Gray 136",       "Gray 137",
                               "EraseFrame 0 20", "PaintMapView", "PaintFrame 1 20"};
    EXPECT_EQ(RecordedRequests, expected);
    EXPECT_EQ(EditState, EDIT_NONE);
}

TEST_F(ViewScrollingTest, RequestAtTheEndStillClearsAndRepaintsWithOverviewClosed) {
    StartAt(0, 20);
    EditState = EDIT_CELL;
    EXPECT_TRUE(HandleVerticalScroll(SB_LINEDOWN, 0));
    const Requests expected = {"SetBar V 21", "Gray 144", "Gray 136", "Gray 137", "PaintMapView"};
    EXPECT_EQ(RecordedRequests, expected);
    EXPECT_EQ(ViewOrigin, (CellPosition{0, 20}));
    EXPECT_EQ(EditState, EDIT_NONE);
}

TEST_F(ViewScrollingTest, JumpRunsEveryStepEvenOntoTheCurrentOrigin) {
    const std::pair<CellPosition, CellPosition> jumps[] = {
        {{0, 20}, {0, 20}},
        {{10, 5}, {162, 0}},
    };
    for (const auto& [from, to] : jumps) {
        SetUp();
        StartAt(from.column, from.row);
        EditState = EDIT_CELL;
        JumpViewTo(to.column, to.row);
        const std::string toText = std::to_string(to.column) + " " + std::to_string(to.row);
        const Requests expected = {
            "EraseFrame " + std::to_string(from.column) + " " + std::to_string(from.row),
            "PaintFrame " + toText,
            "SetBar H " + std::to_string(to.column),
            "SetBar V " + std::to_string(to.row),
            "Gray 144",
            "Gray 136",
            "Gray 137",
            "PaintMapView"};
        EXPECT_EQ(RecordedRequests, expected);
        EXPECT_EQ(ViewOrigin, to);
        EXPECT_EQ(EditState, EDIT_NONE);
    }
}

}  // namespace
