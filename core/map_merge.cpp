/*
 * Merges maps cell by cell, starting from ours, and walks row by row from the top so that
 * conflicts come out in reading order.
 */
#include "core/map_merge.h"

MapMerge MergeMaps(const MapCodes& base, const MapCodes& ours, const MapCodes& theirs) {
    MapMerge merge{ours, {}};
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            const std::size_t cell = CellIndex(column, row);
            // Theirs unchanged from base, or equal to ours, leaves our cell: base 5, ours 6,
            // theirs 5 keeps 6.
            if (theirs[cell] == base[cell] || theirs[cell] == ours[cell]) {
                continue;
            }
            // Only theirs changed: base 5, ours 5, theirs 7 takes 7; base 5, ours 6, theirs 7 is a
            // conflict that keeps 6.
            if (ours[cell] == base[cell]) {
                merge.map[cell] = theirs[cell];
            } else {
                merge.conflicts.push_back({column, row, base[cell], ours[cell], theirs[cell]});
            }
        }
    }
    return merge;
}

MapMerge MergeWithoutBase(const MapCodes& ours, const MapCodes& theirs) {
    MapMerge merge{ours, {}};
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            const std::size_t cell = CellIndex(column, row);
            if (ours[cell] != theirs[cell]) {
                merge.conflicts.push_back({column, row, ours[cell], ours[cell], theirs[cell]});
            }
        }
    }
    return merge;
}

std::string DescribeConflict(const CellConflict& conflict) {
    return "conflict at " + std::to_string(conflict.column) + "," + std::to_string(conflict.row) +
           ": base " + CodeAlphabet[conflict.base] + ", ours " + CodeAlphabet[conflict.ours] +
           ", theirs " + CodeAlphabet[conflict.theirs];
}
