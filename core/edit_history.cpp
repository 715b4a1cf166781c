// The undo history: a list of steps and how many of them are in the map.
#include "core/edit_history.h"

std::size_t EditHistory::BytesOf(const std::vector<CellChange>& step) {
    return sizeof(step) + step.capacity() * sizeof(CellChange);
}

void EditHistory::Record(std::vector<CellChange> step) {
    if (step.empty()) {
        return;
    }
    while (steps_.size() > applied_) {
        bytes_ -= BytesOf(steps_.back());
        steps_.pop_back();
    }
    step.shrink_to_fit();
    bytes_ += BytesOf(step);
    steps_.push_back(std::move(step));
    ++applied_;
    while (steps_.size() > MAX_HISTORY_STEPS || bytes_ > MAX_HISTORY_BYTES) {
        bytes_ -= BytesOf(steps_.front());
        steps_.pop_front();
        --applied_;
    }
}

std::span<const CellChange> EditHistory::Undo() {
    if (!CanUndo()) {
        return {};
    }
    --applied_;
    return steps_[applied_];
}

std::span<const CellChange> EditHistory::Redo() {
    if (!CanRedo()) {
        return {};
    }
    ++applied_;
    return steps_[applied_ - 1];
}

void EditHistory::Clear() {
    steps_.clear();
    applied_ = 0;
    bytes_ = 0;
}
