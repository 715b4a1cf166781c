/*
 * Drives put, fill, copy and paste on the fixture's Editor, then checks the map through Cell and
 * the requests RecordingView records. The tests show a view cell landing at origin plus cell, and
 * a part {column, row} standing for code column * 10 + row. They also show a fresh editor with
 * origin (0, 20), part code 1 and a one-cell clipboard. Each test sets only the fields the command
 * reads.
 */
#include "core/edit_commands.h"

#include "core/selection.h"

#include "tests/core/core_fixture.h"

namespace {

class EditCommandsTest : public CoreTest {
  protected:
    // Every map cell gets a code of its own pattern, so misplaced copies show.
    static TileCode PatternCode(int column, int row) { return (column * 7 + row * 3) % 70; }

    void FillGridWithPattern() {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                Cell(column, row) = PatternCode(column, row);
            }
        }
    }

    void MarkRange(CellPosition from, CellPosition to) {
        editor.mode = EDIT_RANGE;
        editor.cursor = from;
        editor.rangeEnd = to;
    }

    int CountCellsDifferentFromPattern() {
        int changed = 0;
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                changed += Cell(column, row) != PatternCode(column, row);
            }
        }
        return changed;
    }
};

// Origin (10, 5) plus cursor (3, 4) gives map cell (13, 9), and part {4, 2} gives code 42;
// counting non-zero cells shows that nothing else was written.
TEST_F(EditCommandsTest, PutStoresTheChosenPartAtOriginPlusCell) {
    editor.origin = {10, 5};
    editor.mode = EDIT_CELL;
    editor.cursor = {3, 4};
    editor.part = {4, 2};
    PutCurrentPart(editor, view);
    EXPECT_EQ(Cell(13, 9), 42);
    int nonEmpty = 0;
    for (const TileCode code : editor.map) {
        nonEmpty += code != 0;
    }
    EXPECT_EQ(nonEmpty, 1);
}

// With origin (100, 3), cursors in view columns 1 to 16 and rows 1 to 8 also repaint their
// overview cell, so (1, 1) gives OverviewCell 101 4; a cursor in column 0 or 17, or in row 0 or 9,
// does not.
TEST_F(EditCommandsTest, PutRepaintsTheOverviewCellOnlyInsideTheRing) {
    editor.origin = {100, 3};
    editor.mode = EDIT_CELL;
    const std::pair<CellPosition, Requests> cases[] = {
        {{1, 1}, {"ViewCells", "CellFrame", "EditCommands on", "OverviewCell 101 4"}},
        {{16, 8}, {"ViewCells", "CellFrame", "EditCommands on", "OverviewCell 116 11"}},
        {{0, 5}, {"ViewCells", "CellFrame", "EditCommands on"}},
        {{17, 5}, {"ViewCells", "CellFrame", "EditCommands on"}},
        {{5, 0}, {"ViewCells", "CellFrame", "EditCommands on"}},
        {{5, 9}, {"ViewCells", "CellFrame", "EditCommands on"}},
    };
    for (const auto& [cell, requests] : cases) {
        view.calls.clear();
        editor.cursor = cell;
        PutCurrentPart(editor, view);
        EXPECT_EQ(Cell(100 + cell.column, 3 + cell.row), 1);
        EXPECT_EQ(view.calls, requests) << cell.column << "," << cell.row;
    }
}

// Corners (17, 9) and (15, 7) cover nine map cells from (115, 10) to (117, 12). Only the four
// outside view column 17 and row 9 repaint their overview cell, row by row, and the range stays
// marked.
TEST_F(EditCommandsTest, FillWritesTheRangeRowByRowAndRepaintsOnlyRingInsideCells) {
    editor.origin = {100, 3};
    editor.part = {6, 9};
    MarkRange({17, 9}, {15, 7});
    FillSelection(editor, view);
    const Requests expected = {"OverviewCell 115 10", "OverviewCell 116 10", "OverviewCell 115 11",
                               "OverviewCell 116 11", "ViewCells",           "RangeFrame"};
    EXPECT_EQ(view.calls, expected);
    int filled = 0;
    for (const TileCode code : editor.map) {
        filled += code == 69;
    }
    EXPECT_EQ(filled, 9);
    EXPECT_EQ(Cell(117, 12), 69);
    EXPECT_EQ(Cell(115, 10), 69);
    EXPECT_EQ(editor.mode, EDIT_RANGE);
}

// A click and release at (4, 4) marks that cell; the part set afterwards is the one written, code
// 15 at map (4, 24).
TEST_F(EditCommandsTest, FillOfACellPutsTheCurrentPartAtFillTime) {
    HandleViewButtonDown(editor, view, CellPosition{4, 4});
    HandleViewButtonUp(editor, view);
    editor.part = {1, 5};
    FillSelection(editor, view);
    EXPECT_EQ(Cell(4, 24), 15);
}

// Corners (2, 3) and (5, 1) give a 4 x 3 block from map (52, 8), stored column by column at index
// column * 10 + row; copying writes no map cell and makes no view request.
TEST_F(EditCommandsTest, CopyTakesTheRangeWithAColumnStrideOfTen) {
    FillGridWithPattern();
    editor.origin = {50, 7};
    MarkRange({2, 3}, {5, 1});
    CopySelection(editor);
    ASSERT_EQ(editor.clipboard.width, 4);
    ASSERT_EQ(editor.clipboard.height, 3);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(editor.clipboard.cells[j * 10 + i], PatternCode(52 + j, 8 + i))
                << j << "," << i;
        }
    }
    EXPECT_EQ(CountCellsDifferentFromPattern(), 0);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(EditCommandsTest, CopyOfACellMakesAOneByOneBlock) {
    FillGridWithPattern();
    editor.mode = EDIT_CELL;
    editor.cursor = {9, 2};
    CopySelection(editor);
    EXPECT_EQ(editor.clipboard.width, 1);
    EXPECT_EQ(editor.clipboard.height, 1);
    EXPECT_EQ(editor.clipboard.cells[0], PatternCode(9, 22));
}

// A fresh editor's clipboard is one cell holding code 1, so paste writes only map (0, 20).
TEST_F(EditCommandsTest, StartUpClipboardPastesCodeOne) {
    editor.mode = EDIT_CELL;
    editor.cursor = {0, 0};
    PasteClipboard(editor, view);
    EXPECT_EQ(Cell(0, 20), 1);
    EXPECT_EQ(Cell(1, 20), 0);
    EXPECT_EQ(Cell(0, 21), 0);
}

// The block goes at the range's smaller corner (1, 2), map (21, 12), and is neither clipped to the
// 9 x 8 range nor repeated over it, so at most its six cells change.
TEST_F(EditCommandsTest, PastePlacesTheBlockFromTheAnchor) {
    FillGridWithPattern();
    editor.clipboard.width = 3;
    editor.clipboard.height = 2;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 2; ++i) {
            editor.clipboard.cells[j * 10 + i] = 60 + j * 2 + i;
        }
    }
    editor.origin = {20, 10};
    MarkRange({9, 9}, {1, 2});  // 9 x 8 range, anchored at (1, 2)
    PasteClipboard(editor, view);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Cell(21 + j, 12 + i), 60 + j * 2 + i);
        }
    }
    EXPECT_LE(CountCellsDifferentFromPattern(), 6);
    EXPECT_EQ(editor.mode, EDIT_RANGE);
}

// An 18 x 10 block is written wherever its target lies inside the 180 x 30 map, even past the
// view's edge. Anchor (10, 0) under origin (162, 20) targets columns 172 to 189, and only 172 to
// 179 exist, giving 80 cells.
TEST_F(EditCommandsTest, PasteSkipsOnlyTargetsPastTheMapEdges) {
    struct Case {
        CellPosition origin;
        CellPosition anchor;
        int expectedWritten;
    };
    const Case cases[] = {
        {{162, 20}, {17, 9}, 1},       // only map cell (179, 29)
        {{162, 20}, {10, 0}, 8 * 10},  // columns 172-179 of all ten rows
        {{0, 20}, {0, 5}, 18 * 5},     // rows 25-29
        {{0, 0}, {17, 9}, 18 * 10},    // runs past the view, inside the map
    };
    for (const Case& c : cases) {
        Reset();
        FillGridWithPattern();
        editor.clipboard.width = 18;
        editor.clipboard.height = 10;
        for (int k = 0; k < 180; ++k) {
            editor.clipboard.cells[k] = 69 - k % 3;
        }
        editor.origin = c.origin;
        editor.mode = EDIT_CELL;
        editor.cursor = c.anchor;
        PasteClipboard(editor, view);
        int written = 0;
        for (int j = 0; j < 18; ++j) {
            for (int i = 0; i < 10; ++i) {
                const int column = c.origin.column + c.anchor.column + j;
                const int row = c.origin.row + c.anchor.row + i;
                if (column < MAP_COLUMNS && row < MAP_ROWS) {
                    EXPECT_EQ(Cell(column, row), editor.clipboard.cells[j * 10 + i]);
                    ++written;
                }
            }
        }
        EXPECT_EQ(written, c.expectedWritten);
        EXPECT_LE(CountCellsDifferentFromPattern(), c.expectedWritten);
    }
}

// Each pasted code is its pattern plus one, modulo 70, so it always differs. The changed count
// then equals the block's area, 1 or 9, inside a 10 x 10 range anchored at map (3, 20).
TEST_F(EditCommandsTest, SmallBlocksLeaveTheRestOfTheRangeAlone) {
    struct Case {
        int blockSize;
        int expectedChanged;
    };
    for (const Case c : {Case{1, 1}, Case{3, 9}}) {
        Reset();
        FillGridWithPattern();
        editor.clipboard.width = c.blockSize;
        editor.clipboard.height = c.blockSize;
        for (int j = 0; j < c.blockSize; ++j) {
            for (int i = 0; i < c.blockSize; ++i) {
                editor.clipboard.cells[j * 10 + i] = (PatternCode(3 + j, 20 + i) + 1) % 70;
            }
        }
        MarkRange({3, 0}, {12, 9});
        PasteClipboard(editor, view);
        EXPECT_EQ(CountCellsDifferentFromPattern(), c.expectedChanged);
        EXPECT_EQ(Cell(3, 20), (PatternCode(3, 20) + 1) % 70);
    }
}

// Nothing of an editor lives outside its value: a second one, edited through
// the same handlers, changes while the first stays exactly as it was.
TEST_F(EditCommandsTest, TwoEditorsSideBySideAreEditedApart) {
    FillGridWithPattern();
    editor.origin = {30, 5};
    const Editor before = editor;
    Editor other;
    RecordingView otherView;
    // Click, drag and release mark view cells (2, 3) to (6, 7) on the second editor only; its fill
    // puts 69 at map (6, 27), and its copy is five columns wide.
    HandleViewButtonDown(other, otherView, CellPosition{2, 3});
    HandleViewMouseMove(other, otherView, CellPosition{6, 7});
    HandleViewButtonUp(other, otherView);
    other.part = {6, 9};
    FillSelection(other, otherView);
    CopySelection(other);
    // The button is never released, so buttonHeld stays set on this editor alone; the click also
    // moves its origin to (92, 16).
    HandleOverviewButtonDown(other, otherView, {100, 20});

    EXPECT_EQ(MapCell(other.map, 6, 27), 69);
    EXPECT_EQ(other.clipboard.width, 5);
    EXPECT_EQ(other.origin, (CellPosition{92, 16}));
    EXPECT_TRUE(other.buttonHeld);
    EXPECT_EQ(editor.map, before.map);
    EXPECT_EQ(editor.origin, before.origin);
    EXPECT_EQ(editor.mode, EDIT_NONE);
    EXPECT_FALSE(editor.buttonHeld);
    EXPECT_EQ(CurrentPartCode(editor), 1);
    EXPECT_EQ(editor.clipboard.width, 1);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(otherView.calls.empty());
}

}  // namespace
