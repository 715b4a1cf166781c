// The disk states of the document along the history of its map.
#include "document/disk_history.h"

void DiskHistory::Reset(DiskKnowledge known) {
    base_ = std::move(known);
    merges_.clear();
}

void DiskHistory::TakeMerge(std::uint64_t applied, DiskKnowledge after) {
    merges_.push_back({applied, std::move(after)});
}

// Undo goes back step by step, so a merge whose step is in the map has every
// step that was in the map when it was made still there: the newest such
// merge is the state the map holds.
std::size_t DiskHistory::Holding(const EditHistory& history) const {
    std::size_t count = merges_.size();
    while (count > 0 && merges_[count - 1].applied != 0 &&
           !history.InMap(merges_[count - 1].applied)) {
        --count;
    }
    return count;
}

DiskKnowledge& DiskHistory::Known(const EditHistory& history) {
    const std::size_t count = Holding(history);
    return count > 0 ? merges_[count - 1].after : base_;
}

const DiskKnowledge& DiskHistory::Known(const EditHistory& history) const {
    const std::size_t count = Holding(history);
    return count > 0 ? merges_[count - 1].after : base_;
}
