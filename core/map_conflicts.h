// The cells of the map that a merge left in conflict, each with the base,
// ours and theirs codes, kept until each is resolved or the map is replaced.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/map_merge.h"

class MapConflicts {
  public:
    // Row by row from the top, each row from the left.
    std::span<const CellConflict> All() const { return cells_; }
    bool Empty() const { return cells_.empty(); }
    std::size_t Count() const { return cells_.size(); }
    // The conflict of a map cell; nothing when the cell has none.
    const CellConflict* At(CellPosition cell) const;

    // Adds the conflict, in place of one the cell had.
    void Put(const CellConflict& conflict);
    // Takes the cell's conflict away: false when it had none.
    bool Remove(CellPosition cell);
    void Clear() { cells_.clear(); }

  private:
    std::vector<CellConflict>::const_iterator Find(CellPosition cell) const;

    std::vector<CellConflict> cells_;
};
