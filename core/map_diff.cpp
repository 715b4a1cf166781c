#include "core/map_diff.h"

#include <algorithm>
#include <array>

namespace {

// Rectangles whose cells are neighbours, diagonals included, or overlap.
bool Touch(const ChangeArea& a, const ChangeArea& b) {
    return a.left <= b.right + 1 && b.left <= a.right + 1 && a.top <= b.bottom + 1 &&
           b.top <= a.bottom + 1;
}

ChangeArea Join(const ChangeArea& a, const ChangeArea& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom), a.changedCells + b.changedCells};
}

// The bounding rectangle of each group of changed cells that are neighbours,
// diagonals included: a walk over the map from each cell not yet grouped.
std::vector<ChangeArea> NeighbourGroups(const std::vector<CellChange>& changes) {
    std::array<bool, MAP_CELL_COUNT> pending{};
    for (const CellChange& change : changes) {
        pending[CellIndex(change.column, change.row)] = true;
    }
    std::vector<ChangeArea> groups;
    std::vector<CellPosition> stack;
    for (const CellChange& change : changes) {
        if (!pending[CellIndex(change.column, change.row)]) {
            continue;
        }
        ChangeArea group{change.column, change.row, change.column, change.row, 0};
        pending[CellIndex(change.column, change.row)] = false;
        stack.push_back({change.column, change.row});
        while (!stack.empty()) {
            const CellPosition cell = stack.back();
            stack.pop_back();
            group = Join(group, {cell.column, cell.row, cell.column, cell.row, 1});
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const int column = cell.column + dx;
                    const int row = cell.row + dy;
                    if (column >= 0 && column < MAP_COLUMNS && row >= 0 && row < MAP_ROWS &&
                        pending[CellIndex(column, row)]) {
                        pending[CellIndex(column, row)] = false;
                        stack.push_back({column, row});
                    }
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
    return first == last
               ? std::string(one) + " " + std::to_string(first)
               : std::string(many) + " " + std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

std::vector<CellChange> ChangedCells(const MapCodes& before, const MapCodes& after) {
    std::vector<CellChange> changes;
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
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size();) {
                if (Touch(areas[i], areas[j])) {
                    areas[i] = Join(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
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
    const int cells = (area.right - area.left + 1) * (area.bottom - area.top + 1);
    return Span("column", "columns", area.left, area.right) + ", " +
           Span("row", "rows", area.top, area.bottom) + ": " + std::to_string(area.changedCells) +
           " of " + std::to_string(cells) + " " + Plural(cells, "cell", "cells") + " changed";
}

std::string DescribeChange(const CellChange& change) {
    return std::to_string(change.column) + "," + std::to_string(change.row) + ": " +
           CodeAlphabet[change.before] + " -> " + CodeAlphabet[change.after];
}
