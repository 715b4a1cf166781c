// A three-way merge of maps, cell by cell: what one side changed is taken,
// the same change on both sides once, and different changes on both sides
// are conflicts that keep our side's cell.
#pragma once

#include <string>
#include <vector>

#include "core/map_grid.h"

struct CellConflict {
    int column;
    int row;
    TileCode base;
    TileCode ours;
    TileCode theirs;
    bool operator==(const CellConflict&) const = default;
};

struct MapMerge {
    MapCodes map;
    // Row by row from the top, each row from the left.
    std::vector<CellConflict> conflicts;
};

MapMerge MergeMaps(const MapCodes& base, const MapCodes& ours, const MapCodes& theirs);
// Without a base nothing tells which side changed a cell, so each cell where
// the sides differ is a conflict; the merged map and each conflict's base
// keep ours' code.
MapMerge MergeWithoutBase(const MapCodes& ours, const MapCodes& theirs);

// "conflict at 12,3: base k, ours m, theirs n"
std::string DescribeConflict(const CellConflict& conflict);
