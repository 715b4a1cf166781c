// A map document that git left with its conflict markers (formats/git_markers.h)
// because no merge driver was set: its sides rebuilt from the hunks, each read
// as a map, and merged cell by cell, or why that cannot be done and where.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/map_grid.h"
#include "core/map_merge.h"
#include "formats/editor_files.h"

// Why a marked text gives no merge.
enum class MarkerProblem {
    None,
    NoMarkers,        // no hunk at all: the text is a map or no map, not a merge
    NestedHunk,       // a "<<<<<<<" inside a hunk
    StrayMarker,      // "|||||||", "=======" or ">>>>>>>" outside a hunk or out of order
    UnclosedHunk,     // the text ends before a hunk's ">>>>>>>"
    BaseInSomeHunks,  // the diff3 base part in some hunks and not in others
    SideNotAMap,      // a rebuilt side is no whole map document
    NotEnoughMemory,
};

// The merge that the markers stood for. With diff3's base, the sides are
// merged as kvdtool's merge does (core/map_merge.h). Without one, nothing
// tells which side changed a cell, so every cell where ours and theirs differ
// is a conflict, and cells equal on both sides are taken. For such a merge
// base is ours' map, so that each conflict's base is ours' code: a reader
// that shows the three parts shows base as ours, and one that offers to take
// the base should not offer it where diff3 is false.
// The lines outside the hunks are what git merged cleanly, so each side holds
// the other side's changes there: ours is not the map that HEAD committed.
struct MarkedMerge {
    bool diff3 = false;
    int hunks = 0;
    MapCodes base{};
    MapCodes ours{};
    MapCodes theirs{};
    // The merged map keeps ours' code in each conflict cell.
    MapMerge merge{};
};

struct MarkedResolution {
    MarkerProblem problem = MarkerProblem::None;
    // The line of the marked text it concerns, from 1; 0 for the whole text.
    std::size_t line = 0;
    // In plain English, with the line where there is one, e.g. "line 9: the
    // hunk opened here has no \">>>>>>>\" line"; empty when resolved.
    std::string why;
    MarkedMerge merged{};

    bool Resolved() const { return problem == MarkerProblem::None; }
};

// Ours is the shared lines with each hunk's first part, theirs the shared
// lines with each hunk's last part, and base (diff3) the shared lines with
// each hunk's "|||||||" part; every line keeps its own ending, LF or CR LF.
// Each side must be a whole map document.
MarkedResolution ResolveConflictMarkers(std::string_view text);

// True when a map document was read and is git's unfinished merge, which
// ResolveConflictMarkers may resolve.
bool HoldsConflictMarkers(const EditorMapRead& read);

// A map document read as the editor's Open reads it, and its markers resolved.
struct MarkedMapRead {
    EditorMapRead read;
    // NoMarkers when the read failed.
    MarkedResolution resolution{};
};

MarkedMapRead LoadMarkedMap(MapFile file);
