#include "core/selection.h"

#include <algorithm>
#include <functional>

#include "core/edit_commands.h"
#include "tests/core/core_fixture.h"

namespace {

using SelectionTest = CoreTest;

enum class Event {
    PressOnCell,       // view cell (5, 5)
    PressOffView,      // the bare corner square
    MoveToNewCell,     // view cell (5, 5): neither CellCursor nor RangeEnd
    MoveToRangeEnd,    // view cell (4, 3)
    MoveWithinCursor,  // another pixel of CellCursor's cell (2, 2)
    Release,
    Fill,
    Copy,
    Paste,
    Clear,
};

struct Case {
    EditMode state;
    bool held;
    Event event;
    EditMode nextState;
    bool nextHeld;
    std::vector<std::string> requests;
};

const std::vector<std::string> kNone;
const std::vector<std::string> kGrayEdit = {"Gray 144", "Gray 136", "Gray 137"};

void Deliver(Event event) {
    const auto pixel = [](int cell) { return cell * TILE_SIZE + 7; };
    switch (event) {
        case Event::PressOnCell:
            return HandleViewButtonDown(pixel(5), pixel(5));
        case Event::PressOffView:
            return HandleViewButtonDown(580, 330);
        case Event::MoveToNewCell:
            return HandleViewMouseMove(pixel(5), pixel(5));
        case Event::MoveToRangeEnd:
            return HandleViewMouseMove(pixel(4), pixel(3));
        case Event::MoveWithinCursor:
            return HandleViewMouseMove(2 * TILE_SIZE + 30, 2 * TILE_SIZE + 1);
        case Event::Release:
            return HandleViewButtonUp();
        case Event::Fill:
            return FillSelection();
        case Event::Copy:
            return CopySelection();
        case Event::Paste:
            return PasteClipboard();
        case Event::Clear:
            return ClearSelection();
    }
}

TEST_F(SelectionTest, EveryStateAndEventGivesTheNextStateAndRequestsInOrder) {
    const std::vector<Case> cases = {
        {EDIT_NONE, false, Event::PressOnCell, EDIT_CELL, true, {"PaintMapView", "PaintCellFrame"}},
        {EDIT_CELL, false, Event::PressOnCell, EDIT_CELL, true, {"PaintMapView", "PaintCellFrame"}},
        {EDIT_RANGE,
         false,
         Event::PressOnCell,
         EDIT_CELL,
         true,
         {"PaintMapView", "PaintCellFrame"}},
        {EDIT_DRAGGING, true, Event::PressOnCell, EDIT_DRAGGING, true, kNone},
        {EDIT_NONE, false, Event::PressOffView, EDIT_NONE, true, kNone},
        {EDIT_CELL, false, Event::PressOffView, EDIT_CELL, true, kNone},
        {EDIT_RANGE, false, Event::PressOffView, EDIT_RANGE, true, kNone},
        {EDIT_DRAGGING, false, Event::PressOffView, EDIT_DRAGGING, true, kNone},
        {EDIT_CELL,
         true,
         Event::MoveToNewCell,
         EDIT_DRAGGING,
         true,
         {"PaintMapView", "PaintRangeFrame", "Gray 144", "Gray 136", "Gray 137"}},
        {EDIT_DRAGGING,
         true,
         Event::MoveToNewCell,
         EDIT_DRAGGING,
         true,
         {"PaintMapView", "PaintRangeFrame"}},
        {EDIT_DRAGGING, true, Event::MoveToRangeEnd, EDIT_DRAGGING, true, kNone},
        {EDIT_CELL, true, Event::MoveWithinCursor, EDIT_CELL, true, kNone},
        {EDIT_CELL, false, Event::MoveToNewCell, EDIT_CELL, false, kNone},
        {EDIT_DRAGGING, false, Event::MoveToNewCell, EDIT_DRAGGING, false, kNone},
        {EDIT_NONE, true, Event::MoveToNewCell, EDIT_NONE, true, kNone},
        {EDIT_RANGE, true, Event::MoveToNewCell, EDIT_RANGE, true, kNone},
        {EDIT_CELL, true, Event::Release, EDIT_CELL, false, {"PaintMapView", "PaintCellFrame"}},
        {EDIT_DRAGGING,
         true,
         Event::Release,
         EDIT_RANGE,
         false,
         {"PaintMapView", "PaintRangeFrame", "Enable 144", "Enable 136", "Enable 137"}},
        {EDIT_NONE, true, Event::Release, EDIT_NONE, false, kNone},
        {EDIT_RANGE, true, Event::Release, EDIT_RANGE, false, kNone},
        {EDIT_CELL, false, Event::Fill, EDIT_CELL, false, {"PaintMapView", "PaintCellFrame"}},
        {EDIT_RANGE, false, Event::Fill, EDIT_RANGE, false, {"PaintMapView", "PaintRangeFrame"}},
        {EDIT_CELL, false, Event::Copy, EDIT_CELL, false, kNone},
        {EDIT_RANGE, false, Event::Copy, EDIT_RANGE, false, kNone},
        {EDIT_CELL,
         false,
         Event::Paste,
         EDIT_CELL,
         false,
         {"PaintMapView", "PaintCellFrame", "RefreshOverview"}},
        {EDIT_RANGE,
         false,
         Event::Paste,
         EDIT_RANGE,
         false,
         {"PaintMapView", "PaintRangeFrame", "RefreshOverview"}},
        {EDIT_NONE, false, Event::Fill, EDIT_NONE, false, kNone},
        {EDIT_NONE, false, Event::Copy, EDIT_NONE, false, kNone},
        {EDIT_NONE, false, Event::Paste, EDIT_NONE, false, kNone},
        {EDIT_DRAGGING, true, Event::Fill, EDIT_DRAGGING, true, kNone},
        {EDIT_DRAGGING, true, Event::Copy, EDIT_DRAGGING, true, kNone},
        {EDIT_DRAGGING, true, Event::Paste, EDIT_DRAGGING, true, kNone},
        {EDIT_NONE, false, Event::Clear, EDIT_NONE, false, kGrayEdit},
        {EDIT_CELL, true, Event::Clear, EDIT_NONE, true, kGrayEdit},
        {EDIT_DRAGGING, true, Event::Clear, EDIT_NONE, true, kGrayEdit},
        {EDIT_RANGE, false, Event::Clear, EDIT_NONE, false, kGrayEdit},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SetUp();
        EditState = c.state;
        ButtonHeld = c.held;
        CellCursor = {2, 2};
        RangeEnd = {4, 3};
        Deliver(c.event);
        EXPECT_EQ(EditState, c.nextState) << "case " << i;
        EXPECT_EQ(ButtonHeld, c.nextHeld) << "case " << i;
        EXPECT_EQ(RecordedRequests, c.requests) << "case " << i;
    }
}

TEST_F(SelectionTest, ClickAtStartUpPutsCodeOne) {
    HandleViewButtonDown(PixelOf(3), PixelOf(4));
    HandleViewButtonUp();
    EXPECT_EQ(MapCell(3, 24), 1);
    EXPECT_EQ(EditState, EDIT_CELL);
}

TEST_F(SelectionTest, PositionsOffTheViewCellsAreRefused) {
    EXPECT_EQ(ViewCellAt(575, 319), (CellPosition{17, 9}));
    EXPECT_EQ(ViewCellAt(0, 0), (CellPosition{0, 0}));
    EXPECT_FALSE(ViewCellAt(576, 100));
    EXPECT_FALSE(ViewCellAt(100, 320));
    EXPECT_FALSE(ViewCellAt(-1, 10));
    EXPECT_FALSE(ViewCellAt(10, -1));
    EXPECT_FALSE(ViewCellAt(65535, 65535));
}

TEST_F(SelectionTest, RangeIsNormalisedWhicheverWayItWasDragged) {
    HandleViewButtonDown(PixelOf(2), PixelOf(3));
    HandleViewMouseMove(PixelOf(5), PixelOf(1));
    HandleViewButtonUp();
    ASSERT_EQ(EditState, EDIT_RANGE);
    const CellRange range = NormalisedRange();
    EXPECT_EQ(range.left, 2);
    EXPECT_EQ(range.right, 5);
    EXPECT_EQ(range.top, 1);
    EXPECT_EQ(range.bottom, 3);
}

TEST_F(SelectionTest, DragBackOntoTheAnchorMakesAOneCellRange) {
    HandleViewButtonDown(PixelOf(6), PixelOf(6));
    HandleViewMouseMove(PixelOf(7), PixelOf(6));
    HandleViewMouseMove(PixelOf(6), PixelOf(6));
    HandleViewButtonUp();
    EXPECT_EQ(EditState, EDIT_RANGE);
    MapCell(6, 26) = 33;
    CopySelection();
    EXPECT_EQ(TileClipboard.width, 1);
    EXPECT_EQ(TileClipboard.height, 1);
    EXPECT_EQ(TileClipboard.cells[0], 33);
    EXPECT_EQ(MapCell(6, 26), 33) << "a one-cell range is not a put";
}

TEST_F(SelectionTest, LostReleaseKeepsDraggingUntilTheNextRelease) {
    HandleViewButtonDown(PixelOf(1), PixelOf(1));
    HandleViewMouseMove(PixelOf(2), PixelOf(2));
    // The release happened outside the window; the pointer comes back.
    HandleViewMouseMove(PixelOf(4), PixelOf(5));
    HandleViewButtonDown(PixelOf(9), PixelOf(9));
    EXPECT_EQ(EditState, EDIT_DRAGGING);
    EXPECT_EQ(CellCursor, (CellPosition{1, 1}));
    EXPECT_EQ(RangeEnd, (CellPosition{4, 5}));
    HandleViewButtonUp();
    EXPECT_EQ(EditState, EDIT_RANGE);
}

TEST_F(SelectionTest, PressOnCornerSquareThenReleasePutsAgainAtCellCursor) {
    HandleViewButtonDown(PixelOf(3), PixelOf(3));
    HandleViewButtonUp();
    PartSelection = {2, 5};
    HandleViewButtonDown(580, 330);
    HandleViewButtonUp();
    EXPECT_EQ(MapCell(3, 23), 25);
}

// The overview's press and drag jump the view so that the cell under the
// pointer shows at view column 8, row 4, clamped at the map's edges, and
// share the held button with the main view.
TEST_F(SelectionTest, OverviewPressAndDragJumpTheViewWhileTheButtonIsHeld) {
    const auto jumps = [] {
        return std::count(RecordedRequests.begin(), RecordedRequests.end(), "PaintMapView");
    };
    struct Step {
        const char* what;
        std::function<void()> event;
        CellPosition origin;
        long jumps;
        bool held;
    };
    const Step steps[] = {
        {"a move with no button",
         [] {
             HandleOverviewMouseMove({90, 15});
         },
         {0, 20},
         0,
         false},
        {"a press",
         [] {
             HandleOverviewButtonDown({50, 10});
         },
         {42, 6},
         1,
         true},
        {"a move to the same target",
         [] {
             HandleOverviewMouseMove({50, 10});
         },
         {42, 6},
         0,
         true},
        {"a move to the top-left",
         [] {
             HandleOverviewMouseMove({3, 1});
         },
         {0, 0},
         1,
         true},
        {"a move to the bottom-right",
         [] {
             HandleOverviewMouseMove({179, 29});
         },
         {162, 20},
         1,
         true},
        {"the release", [] { HandleOverviewButtonUp(); }, {162, 20}, 0, false},
        {"a move after it",
         [] {
             HandleOverviewMouseMove({50, 10});
         },
         {162, 20},
         0,
         false},
        {"a press on the origin's own target",
         [] {
             HandleOverviewButtonDown({170, 24});
         },
         {162, 20},
         1,
         true},
        {"the main view's release", [] { HandleViewButtonUp(); }, {162, 20}, 0, false},
    };
    for (const Step& step : steps) {
        RecordedRequests.clear();
        step.event();
        EXPECT_EQ(ViewOrigin, step.origin) << step.what;
        EXPECT_EQ(jumps(), step.jumps) << step.what;
        EXPECT_EQ(ButtonHeld, step.held) << step.what;
    }
}

}  // namespace
