/*
 * Drives the editor's mouse and edit-command handlers and checks the mode, the held-button flag
 * and the requests the recording view receives. A table covers pairs of mode and event from a
 * fixed start: cursor (2, 2), range end (4, 3) and the fixture's fresh state after Reset. Scenario
 * tests then follow whole gestures, where a view cell maps to a grid cell by adding editor.origin,
 * whose row is 20 at start-up. The overview's handlers and the right button act on the same
 * editor, so their tests also check what they leave untouched.
 */
#include "core/selection.h"

#include <algorithm>
#include <functional>

#include "core/edit_commands.h"
#include "core/selection_marks.h"
#include "tests/core/core_fixture.h"

namespace {

using SelectionTest = CoreTest;

// Positions are view cells chosen against the cursor (2, 2) and range end (4, 3) that each table
// case starts with.
enum class Event {
    PressOnCell,       // view cell (5, 5)
    PressOffView,      // the bare corner square
    MoveToNewCell,     // view cell (5, 5): neither editor.cursor nor editor.rangeEnd
    MoveToRangeEnd,    // view cell (4, 3)
    MoveWithinCursor,  // the cursor's own cell (2, 2)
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

// kNone means the event asks nothing of the view; kGrayEdit means clearing only greys the edit
// commands.
const std::vector<std::string> kNone;
const std::vector<std::string> kGrayEdit = {"EditCommands off"};

// PressOffView passes no cell, which the handler takes as the corner square; Copy gets no view, so
// it can make no requests.
void Deliver(Editor& editor, EditorView& view, Event event) {
    switch (event) {
        case Event::PressOnCell:
            return HandleViewButtonDown(editor, view, CellPosition{5, 5});
        case Event::PressOffView:
            return HandleViewButtonDown(editor, view, std::nullopt);
        case Event::MoveToNewCell:
            return HandleViewMouseMove(editor, view, CellPosition{5, 5});
        case Event::MoveToRangeEnd:
            return HandleViewMouseMove(editor, view, CellPosition{4, 3});
        case Event::MoveWithinCursor:
            return HandleViewMouseMove(editor, view, CellPosition{2, 2});
        case Event::Release:
            return HandleViewButtonUp(editor, view);
        case Event::Fill:
            return FillSelection(editor, view);
        case Event::Copy:
            return CopySelection(editor);
        case Event::Paste:
            return PasteClipboard(editor, view);
        case Event::Clear:
            return ClearSelection(editor, view);
    }
}

TEST_F(SelectionTest, EveryStateAndEventGivesTheNextStateAndRequestsInOrder) {
    // Notable rows: a press while dragging changes nothing, a press off the view only sets held, a
    // cell release puts a code and reports overview cell 2 22 (the cursor (2, 2) plus origin (0,
    // 20)), and a range fill reports its six cells row by row before one repaint; Clear drops
    // every mode to EDIT_NONE and keeps the held flag.
    const std::vector<Case> cases = {
        {EDIT_NONE,
         false,
         Event::PressOnCell,
         EDIT_CELL,
         true,
         {"ViewCells", "CellFrame", "EditCommands on"}},
        {EDIT_CELL,
         false,
         Event::PressOnCell,
         EDIT_CELL,
         true,
         {"ViewCells", "CellFrame", "EditCommands on"}},
        {EDIT_RANGE,
         false,
         Event::PressOnCell,
         EDIT_CELL,
         true,
         {"ViewCells", "CellFrame", "EditCommands on"}},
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
         {"ViewCells", "RangeFrame", "EditCommands off"}},
        {EDIT_DRAGGING,
         true,
         Event::MoveToNewCell,
         EDIT_DRAGGING,
         true,
         {"ViewCells", "RangeFrame"}},
        {EDIT_DRAGGING, true, Event::MoveToRangeEnd, EDIT_DRAGGING, true, kNone},
        {EDIT_CELL, true, Event::MoveWithinCursor, EDIT_CELL, true, kNone},
        {EDIT_CELL, false, Event::MoveToNewCell, EDIT_CELL, false, kNone},
        {EDIT_DRAGGING, false, Event::MoveToNewCell, EDIT_DRAGGING, false, kNone},
        {EDIT_NONE, true, Event::MoveToNewCell, EDIT_NONE, true, kNone},
        {EDIT_RANGE, true, Event::MoveToNewCell, EDIT_RANGE, true, kNone},
        {EDIT_CELL,
         true,
         Event::Release,
         EDIT_CELL,
         false,
         {"ViewCells", "CellFrame", "EditCommands on", "OverviewCell 2 22"}},
        {EDIT_DRAGGING,
         true,
         Event::Release,
         EDIT_RANGE,
         false,
         {"ViewCells", "RangeFrame", "EditCommands on"}},
        {EDIT_NONE, true, Event::Release, EDIT_NONE, false, kNone},
        {EDIT_RANGE, true, Event::Release, EDIT_RANGE, false, kNone},
        {EDIT_CELL,
         false,
         Event::Fill,
         EDIT_CELL,
         false,
         {"ViewCells", "CellFrame", "EditCommands on", "OverviewCell 2 22"}},
        {EDIT_RANGE,
         false,
         Event::Fill,
         EDIT_RANGE,
         false,
         {"OverviewCell 2 22", "OverviewCell 3 22", "OverviewCell 4 22", "OverviewCell 2 23",
          "OverviewCell 3 23", "OverviewCell 4 23", "ViewCells", "RangeFrame"}},
        {EDIT_CELL, false, Event::Copy, EDIT_CELL, false, kNone},
        {EDIT_RANGE, false, Event::Copy, EDIT_RANGE, false, kNone},
        {EDIT_CELL,
         false,
         Event::Paste,
         EDIT_CELL,
         false,
         {"ViewCells", "CellFrame", "EditCommands on", "MapChanged"}},
        {EDIT_RANGE,
         false,
         Event::Paste,
         EDIT_RANGE,
         false,
         {"ViewCells", "RangeFrame", "MapChanged"}},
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
    // Each case resets the fixture first, so requests and map changes from earlier cases cannot
    // leak in.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Reset();
        editor.mode = c.state;
        editor.buttonHeld = c.held;
        editor.cursor = {2, 2};
        editor.rangeEnd = {4, 3};
        Deliver(editor, view, c.event);
        EXPECT_EQ(editor.mode, c.nextState) << "case " << i;
        EXPECT_EQ(editor.buttonHeld, c.nextHeld) << "case " << i;
        EXPECT_EQ(view.calls, c.requests) << "case " << i;
    }
}

// The fresh editor's part has code 1, and view cell (3, 4) is grid cell (3, 24) because the
// start-up origin row is 20.
TEST_F(SelectionTest, ClickAtStartUpPutsCodeOne) {
    HandleViewButtonDown(editor, view, CellPosition{3, 4});
    HandleViewButtonUp(editor, view);
    EXPECT_EQ(Cell(3, 24), 1);
    EXPECT_EQ(editor.mode, EDIT_CELL);
}

// The drag goes right and up, from row 3 to row 1; NormalisedRange still returns left <= right and
// top <= bottom.
TEST_F(SelectionTest, RangeIsNormalisedWhicheverWayItWasDragged) {
    HandleViewButtonDown(editor, view, CellPosition{2, 3});
    HandleViewMouseMove(editor, view, CellPosition{5, 1});
    HandleViewButtonUp(editor, view);
    ASSERT_EQ(editor.mode, EDIT_RANGE);
    const CellRange range = NormalisedRange(editor);
    EXPECT_EQ(range.left, 2);
    EXPECT_EQ(range.right, 5);
    EXPECT_EQ(range.top, 1);
    EXPECT_EQ(range.bottom, 3);
}

// Returning to the anchor stays a range, not a cell, so the release puts nothing: the 33 written
// afterwards survives and is what the 1x1 copy holds.
TEST_F(SelectionTest, DragBackOntoTheAnchorMakesAOneCellRange) {
    HandleViewButtonDown(editor, view, CellPosition{6, 6});
    HandleViewMouseMove(editor, view, CellPosition{7, 6});
    HandleViewMouseMove(editor, view, CellPosition{6, 6});
    HandleViewButtonUp(editor, view);
    EXPECT_EQ(editor.mode, EDIT_RANGE);
    Cell(6, 26) = 33;
    CopySelection(editor);
    EXPECT_EQ(editor.clipboard.width, 1);
    EXPECT_EQ(editor.clipboard.height, 1);
    EXPECT_EQ(editor.clipboard.cells[0], 33);
    EXPECT_EQ(Cell(6, 26), 33) << "a one-cell range is not a put";
}

// With the release lost, the next press counts as part of the same drag: the anchor stays (1, 1),
// the range end stays at the last move (4, 5), and only the later release ends the drag.
TEST_F(SelectionTest, LostReleaseKeepsDraggingUntilTheNextRelease) {
    HandleViewButtonDown(editor, view, CellPosition{1, 1});
    HandleViewMouseMove(editor, view, CellPosition{2, 2});
    // The release happened outside the window; the pointer comes back.
    HandleViewMouseMove(editor, view, CellPosition{4, 5});
    HandleViewButtonDown(editor, view, CellPosition{9, 9});
    EXPECT_EQ(editor.mode, EDIT_DRAGGING);
    EXPECT_EQ(editor.cursor, (CellPosition{1, 1}));
    EXPECT_EQ(editor.rangeEnd, (CellPosition{4, 5}));
    HandleViewButtonUp(editor, view);
    EXPECT_EQ(editor.mode, EDIT_RANGE);
}

// The second click, on the corner square, puts the new part, code 25 from {2, 5}, again at the
// marked cell (3, 3), which is grid cell (3, 23).
TEST_F(SelectionTest, PressOnCornerSquareThenReleasePutsAgainAtCellCursor) {
    HandleViewButtonDown(editor, view, CellPosition{3, 3});
    HandleViewButtonUp(editor, view);
    editor.part = {2, 5};
    HandleViewButtonDown(editor, view, std::nullopt);
    HandleViewButtonUp(editor, view);
    EXPECT_EQ(Cell(3, 23), 25);
}

// The overview's press and drag jump the view so that the cell under the
// pointer shows at view column 8, row 4, clamped at the map's edges, and
// share the held button with the main view.
TEST_F(SelectionTest, OverviewPressAndDragJumpTheViewWhileTheButtonIsHeld) {
    // Counts repaints of the view, which these steps take as one jump each.
    const auto jumps = [this] {
        return std::count(view.calls.begin(), view.calls.end(), "ViewCells");
    };
    struct Step {
        const char* what;
        std::function<void()> event;
        CellPosition origin;
        long jumps;
        bool held;
    };
    // Targets put the pointer's cell at view (8, 4): (50, 10) gives origin (42, 6); (3, 1) would
    // give (-5, -3) and clamps to (0, 0); (179, 29) would give (171, 25) and clamps to (162, 20).
    const Step steps[] = {
        {"a move with no button",
         [this] {
             HandleOverviewMouseMove(editor, view, {90, 15});
         },
         {0, 20},
         0,
         false},
        {"a press",
         [this] {
             HandleOverviewButtonDown(editor, view, {50, 10});
         },
         {42, 6},
         1,
         true},
        {"a move to the same target",
         [this] {
             // The same target again leaves the origin as it is and repaints nothing.
             HandleOverviewMouseMove(editor, view, {50, 10});
         },
         {42, 6},
         0,
         true},
        {"a move to the top-left",
         [this] {
             HandleOverviewMouseMove(editor, view, {3, 1});
         },
         {0, 0},
         1,
         true},
        {"a move to the bottom-right",
         [this] {
             HandleOverviewMouseMove(editor, view, {179, 29});
         },
         {162, 20},
         1,
         true},
        {"the release", [this] { HandleOverviewButtonUp(editor); }, {162, 20}, 0, false},
        {"a move after it",
         [this] {
             HandleOverviewMouseMove(editor, view, {50, 10});
         },
         {162, 20},
         0,
         false},
        {"a press on the origin's own target",
         [this] {
             // (170, 24) targets (162, 20), the origin the view already has, yet the press still
             // repaints once.
             HandleOverviewButtonDown(editor, view, {170, 24});
         },
         {162, 20},
         1,
         true},
        {"the main view's release",
         [this] { HandleViewButtonUp(editor, view); },
         {162, 20},
         0,
         false},
    };
    // Calls are cleared for each step, so each count covers only that step.
    for (const Step& step : steps) {
        view.calls.clear();
        step.event();
        EXPECT_EQ(editor.origin, step.origin) << step.what;
        EXPECT_EQ(jumps(), step.jumps) << step.what;
        EXPECT_EQ(editor.buttonHeld, step.held) << step.what;
    }
}

}  // namespace

namespace {

// The right button picks the part a view cell holds, at any state of the left
// button's mark or drag, and changes nothing else.
TEST_F(SelectionTest, ARightPressPicksThePartOfTheCellAndLeavesTheRest) {
    // Each mode is tried from the same start, and the whole editor is copied before the press so
    // it can be compared afterwards.
    for (const EditMode mode : {EDIT_NONE, EDIT_CELL, EDIT_DRAGGING, EDIT_RANGE}) {
        Reset();
        editor.origin = {30, 12};
        // View cell (3, 4) plus origin (30, 12) is grid cell (33, 16), so the press must pick 47.
        Cell(33, 16) = 47;
        editor.mode = mode;
        editor.cursor = {1, 1};
        editor.buttonHeld = mode == EDIT_DRAGGING;
        const Editor before = editor;

        HandleViewRightButtonDown(editor, view, CellPosition{3, 4});

        EXPECT_EQ(CurrentPartCode(editor), 47);
        EXPECT_EQ(view.calls, Requests{"Part 47"});
        EXPECT_EQ(editor.mode, before.mode);
        EXPECT_EQ(editor.cursor, before.cursor);
        EXPECT_EQ(editor.buttonHeld, before.buttonHeld);
        EXPECT_EQ(editor.origin, before.origin);
        EXPECT_TRUE(editor.map == before.map) << mode;
    }
    // Off the view's cells it picks nothing.
    Reset();
    HandleViewRightButtonDown(editor, view, std::nullopt);
    // With no cell, the part stays at its start-up code 1 and the view hears nothing.
    EXPECT_EQ(CurrentPartCode(editor), 1);
    EXPECT_TRUE(view.calls.empty());
}

}  // namespace
