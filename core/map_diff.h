// What changed between two maps: the changed cells, and the same cells
// grouped into rectangles for a reader, with their descriptions.
#pragma once

#include <string>
#include <vector>

#include "core/map_grid.h"

struct CellChange {
    int column;
    int row;
    TileCode before;
    TileCode after;
};

// Inclusive bounds, in map cells.
struct ChangeArea {
    int left;
    int top;
    int right;
    int bottom;
    int changedCells;
};

// Every cell whose code differs, row by row from the top, each row from the left.
std::vector<CellChange> ChangedCells(const MapCodes& before, const MapCodes& after);

// The changes as rectangles that neither overlap nor touch, not even at a
// corner: rectangles of changed cells that touch are joined into the one that
// holds both, until none touch. Ordered by top row, then left column.
std::vector<ChangeArea> GroupChanges(const std::vector<CellChange>& changes);

// "columns 12-15, rows 3-4: 6 of 8 cells changed"
std::string DescribeArea(const ChangeArea& area);

// "12,3: k -> ." (column, row, the old and the new character)
std::string DescribeChange(const CellChange& change);
