// Undo and redo held against a plain model (every map kept whole), the
// history's limits, what undo shows, and the map's unsaved state.
#include <random>
#include <vector>

#include "core/edit_commands.h"
#include "core/edit_history.h"

#include "tests/core/core_fixture.h"

namespace {

class EditHistoryTest : public CoreTest {
  protected:
    void MarkCell(CellPosition cell) {
        editor.mode = EDIT_CELL;
        editor.cursor = cell;
    }
};

// The model keeps every map of the history whole; a new map drops the ones
// that could have been redone, and an unchanged map is no step at all.
struct PlainModel {
    // Starts with one empty map, so a fresh editor has nothing to undo.
    std::vector<MapCodes> maps{MapCodes{}};
    std::size_t current = 0;

    // An edit that leaves the map as it was adds no step, and any other edit drops the maps after
    // current and appends the new one. With three maps and current back at the first, an edit
    // leaves two.
    void Edited(const MapCodes& map) {
        if (map == maps[current]) {
            return;
        }
        maps.resize(current + 1);
        maps.push_back(map);
        ++current;
    }
};

TEST_F(EditHistoryTest, RandomSequencesMatchThePlainModel) {
    // The fixed seed makes every run the same, so a failure's run and action can be replayed.
    std::mt19937 random(17);
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Twenty runs of 400 random actions, each on a fresh editor whose empty map counts as saved.
    for (int run = 0; run < 20; ++run) {
        Reset();
        PlainModel model;
        MapCodes saved{};
        for (int action = 0; action < 400; ++action) {
            editor.origin = {below(MAX_ORIGIN_COLUMN + 1), below(MAX_ORIGIN_ROW + 1)};
            // Few codes, so that puts and fills of the code already there happen.
            editor.part = {0, below(4)};
            const CellPosition cell{below(VIEW_COLUMNS), below(VIEW_ROWS)};
            switch (below(7)) {
                case 0:
                    MarkCell(cell);
                    PutCurrentPart(editor, view);
                    model.Edited(editor.map);
                    break;
                case 1:
                    editor.mode = EDIT_RANGE;
                    editor.cursor = cell;
                    editor.rangeEnd = {below(VIEW_COLUMNS), below(VIEW_ROWS)};
                    FillSelection(editor, view);
                    model.Edited(editor.map);
                    break;
                case 2:
                    editor.mode = EDIT_RANGE;
                    editor.cursor = cell;
                    editor.rangeEnd = {below(VIEW_COLUMNS), below(VIEW_ROWS)};
                    // Half the pastes reuse whatever clipboard an earlier copy, or the start,
                    // left.
                    if (below(2) == 0) {
                        CopySelection(editor);
                    }
                    // The origin moves between copy and paste, so the paste lands away from where
                    // it was copied.
                    editor.origin = {below(MAX_ORIGIN_COLUMN + 1), below(MAX_ORIGIN_ROW + 1)};
                    MarkCell(cell);
                    PasteClipboard(editor, view);
                    model.Edited(editor.map);
                    break;
                case 3:
                case 4:
                    UndoEdit(editor, view);
                    model.current -= model.current > 0 ? 1 : 0;
                    break;
                case 5:
                    RedoEdit(editor, view);
                    model.current += model.current + 1 < model.maps.size() ? 1 : 0;
                    break;
                case 6:
                    MarkMapSaved(editor);
                    saved = editor.map;
                    break;
            }
            // Unsaved changes mean a map that differs from the last saved one, not a count of
            // commands since the save.
            ASSERT_EQ(editor.map, model.maps[model.current])
                << "run " << run << " action " << action;
            ASSERT_EQ(editor.history.CanUndo(), model.current > 0);
            ASSERT_EQ(editor.history.CanRedo(), model.current + 1 < model.maps.size());
            ASSERT_EQ(HasUnsavedChanges(editor), editor.map != saved);
        }
    }
}

// 10,001 puts alternate codes 1 and 2 on one cell, so each is a real step. Only the last 10,000
// are kept, and undoing all of them leaves the first put's code 1.
TEST_F(EditHistoryTest, KeepsTheLastTenThousandStepsAndDropsTheOldest) {
    MarkCell({0, 0});
    for (int put = 0; put <= 10'000; ++put) {
        editor.part = {0, 1 + put % 2};
        PutCurrentPart(editor, view);
    }
    EXPECT_EQ(editor.history.StepCount(), MAX_HISTORY_STEPS);
    int undone = 0;
    while (editor.history.CanUndo()) {
        UndoEdit(editor, view);
        ++undone;
    }
    EXPECT_EQ(undone, 10'000);
    // The first put, whose step was dropped, stays.
    EXPECT_EQ(Cell(0, MAX_ORIGIN_ROW), 1);
}

// Each fill covers the whole 18 x 10 view and alternates codes 1 and 2, so every cell changes; all
// 10,000 steps must be kept within MAX_HISTORY_BYTES.
TEST_F(EditHistoryTest, TenThousandLargestStepsFitInTheMemory) {
    for (int i = 0; i < 10'000; ++i) {
        editor.mode = EDIT_RANGE;
        editor.cursor = {0, 0};
        editor.rangeEnd = {VIEW_COLUMNS - 1, VIEW_ROWS - 1};
        editor.part = {0, 1 + i % 2};
        FillSelection(editor, view);
    }
    EXPECT_EQ(editor.history.StepCount(), 10'000u);
    EXPECT_LE(editor.history.Bytes(), MAX_HISTORY_BYTES);
}

TEST_F(EditHistoryTest, StepsOverTheMemoryDropTheOldest) {
    EditHistory history;
    // A step that changes every map cell, listed column by column: index i is column i / MAP_ROWS
    // and row i % MAP_ROWS.
    std::vector<CellChange> whole(MAP_CELL_COUNT);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        whole[i] = {static_cast<int>(i) / MAP_ROWS, static_cast<int>(i) % MAP_ROWS, 0, 1};
    }
    for (int i = 0; i < 1000; ++i) {
        history.Record({whole, {}, {}});
    }
    // The kept bytes stay under the limit yet within two whole-map steps of it, so only as many of
    // the oldest steps go as the limit needs.
    EXPECT_LE(history.Bytes(), MAX_HISTORY_BYTES);
    EXPECT_GT(history.Bytes(), MAX_HISTORY_BYTES - 2 * MAP_CELL_COUNT * sizeof(CellChange));
    EXPECT_LT(history.StepCount(), 1000u);
}

// Fills map columns 56 and 57, rows 12 and 13, with code 5 under origin (40, 10).
TEST_F(EditHistoryTest, UndoScrollsOnlyWhenNoneOfItsCellsIsInView) {
    editor.origin = {40, 10};
    editor.mode = EDIT_RANGE;
    editor.cursor = {16, 2};
    editor.rangeEnd = {17, 3};
    editor.part = {0, 5};
    FillSelection(editor, view);

    // Moved so that only column 57 of the four filled cells still shows.
    editor.origin = {57, 10};
    view.calls.clear();
    // Column 57 still shows, so undo keeps the origin and the range mark and only repaints.
    UndoEdit(editor, view);
    EXPECT_EQ(view.calls, (Requests{"ViewCells", "RangeFrame", "MapChanged"}));
    EXPECT_EQ(editor.origin, (CellPosition{57, 10}));
    EXPECT_EQ(Cell(56, 12), 0);

    // From origin (0, 0) none of the four cells shows, so redo scrolls to (47, 7) and drops the
    // mark.
    editor.origin = {0, 0};
    view.calls.clear();
    RedoEdit(editor, view);
    EXPECT_EQ(view.calls, (Requests{"FrameLeaving 0 0", "FrameArrived 47 7", "Bars 47 7",
                                    "EditCommands off", "ViewCells", "MapChanged"}));
    EXPECT_EQ(editor.mode, EDIT_NONE);
    EXPECT_EQ(Cell(57, 13), 5);
}

// A put of code 0 on an empty cell changes nothing and records no step, though the view's mapEdits
// still counts one.
TEST_F(EditHistoryTest, UnsavedChangesFollowTheMapNotTheCommands) {
    MarkCell({3, 3});
    editor.part = {0, 0};
    PutCurrentPart(editor, view);
    EXPECT_FALSE(HasUnsavedChanges(editor)) << "a put of the code already there";
    EXPECT_FALSE(editor.history.CanUndo());
    EXPECT_EQ(view.mapEdits, 1);

    editor.part = {0, 7};
    PutCurrentPart(editor, view);
    EXPECT_TRUE(HasUnsavedChanges(editor));
    UndoEdit(editor, view);
    EXPECT_FALSE(HasUnsavedChanges(editor)) << "undone back to the saved map";
    RedoEdit(editor, view);
    MarkMapSaved(editor);
    EXPECT_FALSE(HasUnsavedChanges(editor));
    UndoEdit(editor, view);
    EXPECT_TRUE(HasUnsavedChanges(editor)) << "undone past the save";

    // Clearing empties the map and both directions of the history and leaves no unsaved change.
    ClearMap(editor, view);
    EXPECT_FALSE(HasUnsavedChanges(editor));
    EXPECT_FALSE(editor.history.CanUndo());
    EXPECT_FALSE(editor.history.CanRedo());
}

}  // namespace
