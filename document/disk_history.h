// What the disk holds of the document, as the map has taken it in: the file
// as it was last read or written, and each merge of another program's change
// since, which holds only while the merge's step is in the map. Undo of a
// merge so gives back the disk state from before it, and Save asks again
// before writing over that change; redo takes the merge's state once more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/edit_history.h"
#include "core/map_grid.h"
#include "files/file_identity.h"

struct DiskKnowledge {
    // The file as read or written; nothing for a document not on disk.
    std::optional<DiskIdentity> identity;
    // The map that file holds, the base of a merge, when it is known.
    std::optional<MapCodes> map;
};

class DiskHistory {
  public:
    // The file was read or written: every merge before is of the past.
    void Reset(DiskKnowledge known);
    // The disk's change was merged into the map; applied is the history's
    // newest step in the map right after the merge, which it holds with.
    void TakeMerge(std::uint64_t applied, DiskKnowledge after);

    // The newest disk state whose changes the map holds now.
    DiskKnowledge& Known(const EditHistory& history);
    const DiskKnowledge& Known(const EditHistory& history) const;

  private:
    struct Merge {
        std::uint64_t applied;
        DiskKnowledge after;
    };
    // The number of merges up to the newest whose step is in the map; 0 for none.
    std::size_t Holding(const EditHistory& history) const;

    DiskKnowledge base_;
    std::vector<Merge> merges_;
};
