#include "core/edit_commands.h"

#include "tests/core/core_fixture.h"

namespace {

class EditCommandsTest : public CoreTest {
  protected:
    // Every map cell gets a code of its own pattern, so misplaced copies show.
    static TileCode PatternCode(int column, int row) { return (column * 7 + row * 3) % 70; }

    static void FillGridWithPattern() {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                MapCell(column, row) = PatternCode(column, row);
            }
        }
    }

    static void MarkRange(CellPosition from, CellPosition to) {
        EditState = EDIT_RANGE;
        CellCursor = from;
        RangeEnd = to;
    }

    static int CountCellsDifferentFromPattern() {
        int changed = 0;
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                changed += MapCell(column, row) != PatternCode(column, row);
            }
        }
        return changed;
    }
};

TEST_F(EditCommandsTest, PutStoresTheChosenPartAtOriginPlusCell) {
    ViewOrigin = {10, 5};
    EditState = EDIT_CELL;
    CellCursor = {3, 4};
    PartSelection = {4, 2};
    PutCurrentPart();
    EXPECT_EQ(MapCell(13, 9), 42);
    int nonEmpty = 0;
    for (const TileCode code : MapGrid) {
        nonEmpty += code != 0;
    }
    EXPECT_EQ(nonEmpty, 1);
}

TEST_F(EditCommandsTest, PutRepaintsTheOverviewCellOnlyInsideTheRing) {
    OverviewOpen = true;
    ViewOrigin = {100, 3};
    EditState = EDIT_CELL;
    const std::pair<CellPosition, Requests> cases[] = {
        {{1, 1}, {"PaintMapView", "PaintCellFrame", "OverviewCell 101 4"}},
        {{16, 8}, {"PaintMapView", "PaintCellFrame", "OverviewCell 116 11"}},
        {{0, 5}, {"PaintMapView", "PaintCellFrame"}},
        {{17, 5}, {"PaintMapView", "PaintCellFrame"}},
        {{5, 0}, {"PaintMapView", "PaintCellFrame"}},
        {{5, 9}, {"PaintMapView", "PaintCellFrame"}},
    };
    for (const auto& [cell, requests] : cases) {
        RecordedRequests.clear();
        CellCursor = cell;
        PutCurrentPart();
        EXPECT_EQ(MapCell(100 + cell.column, 3 + cell.row), 1);
        EXPECT_EQ(RecordedRequests, requests) << cell.column << "," << cell.row;
    }
}

TEST_F(EditCommandsTest, FillWritesTheRangeRowByRowAndRepaintsOnlyRingInsideCells) {
    OverviewOpen = true;
    ViewOrigin = {100, 3};
    PartSelection = {6, 9};
    MarkRange({17, 9}, {15, 7});
    FillSelection();
    const Requests expected = {"OverviewCell 115 10", "OverviewCell 116 10", "OverviewCell 115 11",
                               "OverviewCell 116 11", "PaintMapView",        "PaintRangeFrame"};
    EXPECT_EQ(RecordedRequests, expected);
    int filled = 0;
    for (const TileCode code : MapGrid) {
        filled += code == 69;
    }
    EXPECT_EQ(filled, 9);
    EXPECT_EQ(MapCell(117, 12), 69);
    EXPECT_EQ(MapCell(115, 10), 69);
    EXPECT_EQ(EditState, EDIT_RANGE);
}

TEST_F(EditCommandsTest, FillOfACellPutsTheCurrentPartAtFillTime) {
    HandleViewButtonDown(PixelOf(4), PixelOf(4));
    HandleViewButtonUp();
    PartSelection = {1, 5};
    FillSelection();
    EXPECT_EQ(MapCell(4, 24), 15);
}

TEST_F(EditCommandsTest, CopyTakesTheRangeWithAColumnStrideOfTen) {
    FillGridWithPattern();
    ViewOrigin = {50, 7};
    MarkRange({2, 3}, {5, 1});
    CopySelection();
    ASSERT_EQ(TileClipboard.width, 4);
    ASSERT_EQ(TileClipboard.height, 3);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(TileClipboard.cells[j * 10 + i], PatternCode(52 + j, 8 + i)) << j << "," << i;
        }
    }
    EXPECT_EQ(CountCellsDifferentFromPattern(), 0);
    EXPECT_TRUE(RecordedRequests.empty());
}

TEST_F(EditCommandsTest, CopyOfACellMakesAOneByOneBlock) {
    FillGridWithPattern();
    EditState = EDIT_CELL;
    CellCursor = {9, 2};
    CopySelection();
    EXPECT_EQ(TileClipboard.width, 1);
    EXPECT_EQ(TileClipboard.height, 1);
    EXPECT_EQ(TileClipboard.cells[0], PatternCode(9, 22));
}

TEST_F(EditCommandsTest, StartUpClipboardPastesCodeOne) {
    EditState = EDIT_CELL;
    CellCursor = {0, 0};
    PasteClipboard();
    EXPECT_EQ(MapCell(0, 20), 1);
    EXPECT_EQ(MapCell(1, 20), 0);
    EXPECT_EQ(MapCell(0, 21), 0);
}

TEST_F(EditCommandsTest, PastePlacesTheBlockFromTheAnchor) {
    FillGridWithPattern();
    TileClipboard.width = 3;
    TileClipboard.height = 2;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 2; ++i) {
            TileClipboard.cells[j * 10 + i] = 60 + j * 2 + i;
        }
    }
    ViewOrigin = {20, 10};
    MarkRange({9, 9}, {1, 2});  // 9 x 8 range, anchored at (1, 2)
    PasteClipboard();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(MapCell(21 + j, 12 + i), 60 + j * 2 + i);
        }
    }
    EXPECT_LE(CountCellsDifferentFromPattern(), 6);
    EXPECT_EQ(EditState, EDIT_RANGE);
}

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
        SetUp();
        FillGridWithPattern();
        TileClipboard.width = 18;
        TileClipboard.height = 10;
        for (int k = 0; k < 180; ++k) {
            TileClipboard.cells[k] = 69 - k % 3;
        }
        ViewOrigin = c.origin;
        EditState = EDIT_CELL;
        CellCursor = c.anchor;
        PasteClipboard();
        int written = 0;
        for (int j = 0; j < 18; ++j) {
            for (int i = 0; i < 10; ++i) {
                const int column = c.origin.column + c.anchor.column + j;
                const int row = c.origin.row + c.anchor.row + i;
                if (column < MAP_COLUMNS && row < MAP_ROWS) {
                    EXPECT_EQ(MapCell(column, row), TileClipboard.cells[j * 10 + i]);
                    ++written;
                }
            }
        }
        EXPECT_EQ(written, c.expectedWritten);
        EXPECT_LE(CountCellsDifferentFromPattern(), c.expectedWritten);
    }
}

TEST_F(EditCommandsTest, SmallBlocksLeaveTheRestOfTheRangeAlone) {
    struct Case {
        int blockSize;
        int expectedChanged;
    };
    for (const Case c : {Case{1, 1}, Case{3, 9}}) {
        SetUp();
        FillGridWithPattern();
        TileClipboard.width = c.blockSize;
        TileClipboard.height = c.blockSize;
        for (int j = 0; j < c.blockSize; ++j) {
            for (int i = 0; i < c.blockSize; ++i) {
                TileClipboard.cells[j * 10 + i] = (PatternCode(3 + j, 20 + i) + 1) % 70;
            }
        }
        MarkRange({3, 0}, {12, 9});
        PasteClipboard();
        EXPECT_EQ(CountCellsDifferentFromPattern(), c.expectedChanged);
        EXPECT_EQ(MapCell(3, 20), (PatternCode(3, 20) + 1) % 70);
    }
}

}  // namespace
