// A map's conflicts as a list kept in reading order, found by binary search.
#include "core/map_conflicts.h"

#include <algorithm>

namespace {

// Reading order: row first, then column, so (9,2) comes before (0,3).
bool Before(const CellConflict& conflict, CellPosition cell) {
    return conflict.row != cell.row ? conflict.row < cell.row : conflict.column < cell.column;
}

}  // namespace

std::vector<CellConflict>::const_iterator MapConflicts::Find(CellPosition cell) const {
    // The first conflict not before the cell: the cell's own when it has one, else the place where
    // it would be inserted.
    return std::lower_bound(cells_.begin(), cells_.end(), cell, Before);
}

const CellConflict* MapConflicts::At(CellPosition cell) const {
    const auto found = Find(cell);
    return found != cells_.end() && found->column == cell.column && found->row == cell.row
               ? &*found
               : nullptr;
}

void MapConflicts::Put(const CellConflict& conflict) {
    const auto found = Find({conflict.column, conflict.row});
    if (found != cells_.end() && found->column == conflict.column && found->row == conflict.row) {
        cells_[static_cast<std::size_t>(found - cells_.begin())] = conflict;
    } else {
        // Inserting at the search position keeps the list in reading order; an existing conflict
        // of the cell is overwritten instead, so a cell never holds two.
        cells_.insert(found, conflict);
    }
}

bool MapConflicts::Remove(CellPosition cell) {
    if (At(cell) == nullptr) {
        return false;
    }
    cells_.erase(Find(cell));
    return true;
}
