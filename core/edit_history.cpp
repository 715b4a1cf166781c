// The undo history: a list of steps and how many of them are in the map.
#include "core/edit_history.h"

#include <algorithm>

// Counts capacity rather than size, so the total matches what the vectors hold; Record shrinks
// them first so that the two agree.
std::size_t EditHistory::BytesOf(const Step& step) {
    return sizeof(step) + step.edit.cells.capacity() * sizeof(CellChange) +
           (step.edit.resolved.capacity() + step.edit.raised.capacity()) * sizeof(CellConflict);
}

void EditHistory::Record(EditStep step) {
    if (step.Empty()) {
        return;
    }
    // Steps past applied_ were undone; a new step makes them unredoable, so they go and their
    // bytes leave the total.
    while (steps_.size() > applied_) {
        bytes_ -= BytesOf(steps_.back());
        steps_.pop_back();
    }
    step.cells.shrink_to_fit();
    step.resolved.shrink_to_fit();
    step.raised.shrink_to_fit();
    // The pre-increment makes the first serial 1, which leaves 0 to mean no step.
    steps_.push_back({std::move(step), ++lastSerial_});
    bytes_ += BytesOf(steps_.back());
    ++applied_;
    // A dropped step stays in the map, so applied_ falls with it and droppedBelow_ keeps its
    // serial counted as in the map.
    while (steps_.size() > MAX_HISTORY_STEPS || bytes_ > MAX_HISTORY_BYTES) {
        bytes_ -= BytesOf(steps_.front());
        droppedBelow_ = steps_.front().serial + 1;
        steps_.pop_front();
        --applied_;
    }
}

const EditStep* EditHistory::Undo() {
    if (!CanUndo()) {
        return nullptr;
    }
    --applied_;
    return &steps_[applied_].edit;
}

const EditStep* EditHistory::Redo() {
    if (!CanRedo()) {
        return nullptr;
    }
    ++applied_;
    return &steps_[applied_ - 1].edit;
}

void EditHistory::Clear() {
    steps_.clear();
    applied_ = 0;
    bytes_ = 0;
    clearedBelow_ = lastSerial_ + 1;
}

std::uint64_t EditHistory::AppliedSerial() const {
    // Say serials 1-5 were recorded and 1 was dropped for room: with every kept step undone,
    // droppedBelow_ 2 gives 1; after Clear, clearedBelow_ 6 outweighs it and this gives 0.
    if (applied_ > 0) {
        return steps_[applied_ - 1].serial;
    }
    // Steps dropped as too old stay in the map.
    return droppedBelow_ > clearedBelow_ ? droppedBelow_ - 1 : 0;
}

bool EditHistory::InMap(std::uint64_t serial) const {
    // A step that was dropped for room and then cleared lies below both bounds and is out of the
    // map, so this test comes first.
    if (serial < clearedBelow_) {
        return false;
    }
    if (serial < droppedBelow_) {
        return true;
    }
    // Serials grow along the list.
    const auto applied = steps_.begin() + static_cast<std::ptrdiff_t>(applied_);
    const auto found = std::lower_bound(
        steps_.begin(), applied, serial,
        [](const Step& step, std::uint64_t wanted) { return step.serial < wanted; });
    return found != applied && found->serial == serial;
}
