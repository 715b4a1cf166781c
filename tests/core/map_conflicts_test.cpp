// A merge's conflicts kept in the map: what resolves each, and how undo and
// redo take them back and forth with the steps that resolved or raised them.
#include <functional>

#include "core/edit_commands.h"
#include "core/selection.h"
#include "tests/core/core_fixture.h"

namespace {

class MapConflictsTest : public CoreTest {
  protected:
    // Cells (10, 5), (11, 5) and (12, 6) in conflict: base 1, ours 2, theirs 3
    // at the first, and so on, as a git merge opened in the editor leaves them.
    void OpenMerge() {
        MapMerge merge{};
        merge.conflicts = {{10, 5, 1, 2, 3}, {11, 5, 4, 5, 6}, {12, 6, 7, 8, 9}};
        for (const CellConflict& conflict : merge.conflicts) {
            MapCell(merge.map, conflict.column, conflict.row) = conflict.ours;
        }
        ReplaceMapWithMerge(editor, merge);
        editor.origin = {5, 0};
    }

    void MarkCell(int column, int row) { MarkMapCell(editor, view, {column, row}); }
    void MarkRange(CellPosition from, CellPosition to) {
        editor.mode = EDIT_RANGE;
        editor.cursor = {from.column - editor.origin.column, from.row - editor.origin.row};
        editor.rangeEnd = {to.column - editor.origin.column, to.row - editor.origin.row};
    }

    // The conflicts' cells, as "column,row" in reading order.
    std::string Conflicted() const {
        std::string cells;
        for (const CellConflict& conflict : editor.conflicts.All()) {
            cells += (cells.empty() ? "" : " ") + std::to_string(conflict.column) + "," +
                     std::to_string(conflict.row);
        }
        return cells;
    }
};

TEST_F(MapConflictsTest, EachWayOfChoosingResolvesExactlyTheConflictsItCovers) {
    struct Row {
        const char* what;
        std::function<void()> choose;
        // The codes of (10, 5), (11, 5) and (12, 6) after it, and what remains.
        TileCode first, second, third;
        const char* remaining;
    };
    const Row rows[] = {
        {"take theirs on a marked cell",
         [&] {
             MarkCell(10, 5);
             TakeConflictSide(editor, view, ConflictSide::Theirs);
         },
         3, 5, 8, "11,5 12,6"},
        {"take base on a range of two",
         [&] {
             MarkRange({12, 6}, {10, 5});
             TakeConflictSide(editor, view, ConflictSide::Base);
         },
         1, 4, 7, ""},
        // Ours is what the cell holds already: the choice still ends the conflict.
        {"take ours changes no code",
         [&] {
             MarkCell(11, 5);
             TakeConflictSide(editor, view, ConflictSide::Ours);
         },
         2, 5, 8, "10,5 12,6"},
        {"a part put into the cell",
         [&] {
             editor.part = PartOfCode(40);
             MarkCell(12, 6);
             PutCurrentPart(editor, view);
         },
         2, 5, 40, "10,5 11,5"},
        {"a fill over a range",
         [&] {
             editor.part = PartOfCode(41);
             MarkRange({9, 4}, {10, 5});
             FillSelection(editor, view);
         },
         41, 5, 8, "11,5 12,6"},
        {"a paste of one cell",
         [&] {
             editor.clipboard = {{42}, 1, 1};
             MarkCell(11, 5);
             PasteClipboard(editor, view);
         },
         2, 42, 8, "10,5 12,6"},
        {"take theirs with no conflict marked",
         [&] {
             MarkCell(30, 20);
             TakeConflictSide(editor, view, ConflictSide::Theirs);
         },
         2, 5, 8, "10,5 11,5 12,6"},
    };
    for (const Row& row : rows) {
        Reset();
        OpenMerge();
        row.choose();
        EXPECT_EQ(Cell(10, 5), row.first) << row.what;
        EXPECT_EQ(Cell(11, 5), row.second) << row.what;
        EXPECT_EQ(Cell(12, 6), row.third) << row.what;
        EXPECT_EQ(Conflicted(), row.remaining) << row.what;

        // Undo gives every conflict back with the codes; redo resolves again.
        const bool changed = Conflicted() != "10,5 11,5 12,6";
        EXPECT_EQ(editor.history.CanUndo(), changed) << row.what;
        UndoEdit(editor, view);
        EXPECT_EQ(Conflicted(), "10,5 11,5 12,6") << row.what;
        EXPECT_EQ(Cell(10, 5), 2) << row.what;
        EXPECT_EQ(Cell(12, 6), 8) << row.what;
        RedoEdit(editor, view);
        EXPECT_EQ(Conflicted(), row.remaining) << row.what;
        EXPECT_EQ(Cell(10, 5), row.first) << row.what;
    }
}

TEST_F(MapConflictsTest, TheChoiceIsOfferedOnlyWhereAConflictIsMarked) {
    OpenMerge();
    EXPECT_FALSE(ConflictsMarked(editor));
    MarkCell(10, 5);
    EXPECT_TRUE(ConflictsMarked(editor));
    MarkCell(10, 6);
    EXPECT_FALSE(ConflictsMarked(editor));
    MarkRange({9, 6}, {13, 9});
    EXPECT_TRUE(ConflictsMarked(editor));
    MarkRange({13, 5}, {20, 9});
    EXPECT_FALSE(ConflictsMarked(editor));
}

// A cell far from the view is brought into it, marked without a put.
TEST_F(MapConflictsTest, MarkingACellOutsideTheViewBringsItIn) {
    OpenMerge();
    editor.origin = {100, 20};
    MarkCell(12, 6);
    EXPECT_EQ(editor.origin, (CellPosition{4, 2}));
    EXPECT_EQ(editor.mode, EDIT_CELL);
    EXPECT_EQ(editor.cursor, (CellPosition{8, 4}));
    EXPECT_EQ(Cell(12, 6), 8);
    EXPECT_FALSE(editor.history.CanUndo());
}

// A merge of the disk's change over a cell still in conflict puts its own
// conflict there; its undo gives the earlier one back. A new map has none.
TEST_F(MapConflictsTest, ALaterMergeReplacesAConflictUntilItIsUndone) {
    OpenMerge();
    MapCodes base = editor.map;
    MapCodes theirs = editor.map;
    MapCell(base, 10, 5) = 30;
    MapCell(theirs, 10, 5) = 31;
    const std::vector<CellConflict> raised = TakeDocumentChanges(editor, view, base, theirs);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(editor.conflicts.At({10, 5})->theirs, 31);
    EXPECT_EQ(editor.conflicts.Count(), 3u);
    UndoEdit(editor, view);
    EXPECT_EQ(editor.conflicts.At({10, 5})->theirs, 3);
    RedoEdit(editor, view);
    EXPECT_EQ(editor.conflicts.At({10, 5})->theirs, 31);

    ReplaceMap(editor, MapCodes{});
    EXPECT_TRUE(editor.conflicts.Empty());
}

}  // namespace
