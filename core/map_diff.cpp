/*
 * Lists the cells whose codes differ between two maps in reading order and gathers them into
 * rectangles for a reader. GroupChanges first walks each group of changed cells that are
 * neighbours, diagonals included, out to its bounding rectangle. It then joins rectangles that
 * overlap or touch until none do, and sorts them. DescribeArea and DescribeChange turn an area or
 * a single change into a line of text, writing codes with the map's alphabet.
 */
#include "core/map_diff.h"

#include <algorithm>
#include <array>

namespace {

// Rectangles whose cells are neighbours, diagonals included, or overlap.
bool Touch(const ChangeArea& a, const ChangeArea& b) {
    // Bounds are inclusive, so a gap of one means neighbours: right 1 and left 2 touch, right 1
    // and left 3 do not.
    return a.left <= b.right + 1 && b.left <= a.right + 1 && a.top <= b.bottom + 1 &&
           b.top <= a.bottom + 1;
}

// Groups never share a cell, so summing their counts keeps changedCells exact.
ChangeArea Join(const ChangeArea& a, const ChangeArea& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom), a.changedCells + b.changedCells};
}

// The bounding rectangle of each group of changed cells that are neighbours,
// diagonals included: a walk over the map from each cell not yet grouped. The
// map lies in a frame of one cell that is never pending, so that a cell's
// eight neighbours need no bounds test.
constexpr int FRAMED_COLUMNS = MAP_COLUMNS + 2;
constexpr int FRAMED_CELLS = FRAMED_COLUMNS * (MAP_ROWS + 2);

constexpr int FramedIndex(int column, int row) {
    // Column 0, row 0 lands at 183, one row and one column into the frame; no change ever marks a
    // frame cell pending.
    return (row + 1) * FRAMED_COLUMNS + column + 1;
}

std::vector<ChangeArea> NeighbourGroups(const std::vector<CellChange>& changes) {
    std::array<bool, FRAMED_CELLS> pending{};
    for (const CellChange& change : changes) {
        pending[FramedIndex(change.column, change.row)] = true;
    }
    constexpr int NEIGHBOURS[] = {-FRAMED_COLUMNS - 1, -FRAMED_COLUMNS, -FRAMED_COLUMNS + 1, -1, 1,
                                  FRAMED_COLUMNS - 1,  FRAMED_COLUMNS,  FRAMED_COLUMNS + 1};
    std::vector<ChangeArea> groups;
    std::vector<int> stack;
    stack.reserve(changes.size());
    for (const CellChange& change : changes) {
        const int first = FramedIndex(change.column, change.row);
        // A cell already gathered into an earlier group is skipped, so groups come out in the
        // order of their first change.
        if (!pending[first]) {
            continue;
        }
        ChangeArea group{change.column, change.row, change.column, change.row, 0};
        pending[first] = false;
        stack.push_back(first);
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            // Undoes FramedIndex: 183 gives column 0, row 0.
            const int column = cell % FRAMED_COLUMNS - 1;
            const int row = cell / FRAMED_COLUMNS - 1;
            group.left = std::min(group.left, column);
            group.right = std::max(group.right, column);
            group.top = std::min(group.top, row);
            group.bottom = std::max(group.bottom, row);
            ++group.changedCells;
            for (const int step : NEIGHBOURS) {
                if (pending[cell + step]) {
                    // Clearing pending as a cell is pushed puts each cell on the stack only once.
                    pending[cell + step] = false;
                    stack.push_back(cell + step);
                }
            }
        }
        groups.push_back(group);
    }
    return groups;
}

const char* Plural(int count, const char* one, const char* many) {
    return count == 1 ? one : many;
}

std::string Span(const char* one, const char* many, int first, int last) {
    // Equal ends print the singular word and one number, as row 3; otherwise the plural and a
    // span, as columns 12-15.
    return first == last
               ? std::string(one) + " " + std::to_string(first)
               : std::string(many) + " " + std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

std::vector<CellChange> ChangedCells(const MapCodes& before, const MapCodes& after) {
    std::vector<CellChange> changes;
    std::size_t count = 0;
    for (std::size_t cell = 0; cell < before.size(); ++cell) {
        // A first pass counts the changes so that the vector is reserved once.
        count += before[cell] != after[cell];
    }
    changes.reserve(count);
    // Rows outside and columns inside give reading order, though MapCodes is column-major.
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            const std::size_t cell = CellIndex(column, row);
            if (before[cell] != after[cell]) {
                changes.push_back({column, row, before[cell], after[cell]});
            }
        }
    }
    return changes;
}

std::vector<ChangeArea> GroupChanges(const std::vector<CellChange>& changes) {
    std::vector<ChangeArea> areas = NeighbourGroups(changes);
    // Bounding rectangles of separate groups may still touch; join them until
    // none do. Each join leaves one rectangle fewer.
    for (bool joined = true; joined;) {
        // A pass that joined anything runs again, since a rectangle before i may now touch one
        // that grew.
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size();) {
                if (Touch(areas[i], areas[j])) {
                    areas[i] = Join(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    // The grown rectangle may now touch one already passed over, so the scan for i
                    // starts again.
                    j = i + 1;
                } else {
                    ++j;
                }
            }
        }
    }
    std::sort(areas.begin(), areas.end(), [](const ChangeArea& a, const ChangeArea& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return areas;
}

std::string DescribeArea(const ChangeArea& area) {
    // cells is the rectangle's area, not the count changed: a single cell gives "column 5, row 3:
    // 1 of 1 cell changed".
    const int cells = (area.right - area.left + 1) * (area.bottom - area.top + 1);
    return Span("column", "columns", area.left, area.right) + ", " +
           Span("row", "rows", area.top, area.bottom) + ": " + std::to_string(area.changedCells) +
           " of " + std::to_string(cells) + " " + Plural(cells, "cell", "cells") + " changed";
}

std::string DescribeChange(const CellChange& change) {
    // Both codes index CodeAlphabet, so they must lie within 0-69.
    return std::to_string(change.column) + "," + std::to_string(change.row) + ": " +
           CodeAlphabet[change.before] + " -> " + CodeAlphabet[change.after];
}
