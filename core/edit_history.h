// The steps that can be undone and redone: each step holds only the cells it
// changed, with their codes before and after, and the conflicts it resolved
// and raised. The oldest steps are dropped once the history outgrows its
// count or its memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/map_diff.h"
#include "core/map_merge.h"

inline constexpr std::size_t MAX_HISTORY_STEPS = 10'000;
inline constexpr std::size_t MAX_HISTORY_BYTES = 32u << 20;

struct EditStep {
    std::vector<CellChange> cells;
    // The conflicts that the step took away, and the ones that it brought,
    // as they were then.
    std::vector<CellConflict> resolved;
    std::vector<CellConflict> raised;
    bool Empty() const { return cells.empty() && resolved.empty() && raised.empty(); }
};

class EditHistory {
  public:
    // A step that changed nothing is not kept. A kept step drops every step
    // that could have been redone.
    void Record(EditStep step);
    bool CanUndo() const { return applied_ > 0; }
    bool CanRedo() const { return applied_ < steps_.size(); }
    // The step taken back or done again; nothing when there is none.
    const EditStep* Undo();
    const EditStep* Redo();
    void Clear();

    // Each kept step has a serial of its own, never given again, so that
    // what was done with a step (a merge's disk state) can follow it through
    // undo and redo. The serial of the newest step in the map, 0 for none.
    std::uint64_t AppliedSerial() const;
    // Whether the step of that serial is in the map now: kept and not undone,
    // or dropped as too old to undo. False for a step undone, dropped as
    // redoable or cleared.
    bool InMap(std::uint64_t serial) const;

    std::size_t StepCount() const { return steps_.size(); }
    // What the kept steps take, with the bookkeeping of each.
    std::size_t Bytes() const { return bytes_; }

  private:
    struct Step {
        EditStep edit;
        std::uint64_t serial;
    };
    static std::size_t BytesOf(const Step& step);

    std::deque<Step> steps_;
    std::size_t applied_ = 0;  // steps_[0, applied_) are in the map
    std::size_t bytes_ = 0;
    std::uint64_t lastSerial_ = 0;
    // Steps of a serial below this were cleared with the map they changed.
    std::uint64_t clearedBelow_ = 1;
    // The oldest steps dropped for room are still in the map.
    std::uint64_t droppedBelow_ = 0;
};
