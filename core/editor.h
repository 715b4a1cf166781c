// The editor's whole editing state as one value: the map with its conflicts,
// the view origin, the selection of the main view, the held button, the
// chosen part and the clipboard. Whoever runs an editor owns its Editor; the handlers of the core
// take it, with the EditorView they report to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/edit_history.h"
#include "core/map_conflicts.h"
#include "core/map_grid.h"
#include "core/map_merge.h"

// What the main view has marked: nothing, a cell, a range being dragged, a range.
enum EditMode : std::int32_t {
    EDIT_NONE,
    EDIT_CELL,
    EDIT_DRAGGING,
    EDIT_RANGE,
};

struct PartChoice {
    std::int32_t row;     // 0-6 on the tile sheet
    std::int32_t column;  // 0-9 on the tile sheet
};

inline constexpr int CLIPBOARD_COLUMN_STRIDE = VIEW_ROWS;

// One copied block: the code at block column j, row i is element
// j * CLIPBOARD_COLUMN_STRIDE + i, whatever the block's width and height.
struct ClipboardBlock {
    std::array<TileCode, VIEW_COLUMNS * VIEW_ROWS> cells;
    std::int32_t width;   // 1-18
    std::int32_t height;  // 1-10
};

struct Editor {
    MapCodes map{};
    // The cells a merge left in conflict that are not resolved yet.
    MapConflicts conflicts;
    // The map cell in the main view's top-left corner; the scroll bars show it.
    CellPosition origin{0, MAX_ORIGIN_ROW};
    EditMode mode = EDIT_NONE;
    // View cells, relative to origin: the marked cell, or the corner where a
    // drag began, and the moving corner of a range.
    CellPosition cursor{0, 0};
    CellPosition rangeEnd{0, 0};
    // Set by a press of the left button and cleared by its release, in the
    // main view and in the overview alike; only the mouse handlers write it.
    bool buttonHeld = false;
    PartChoice part{0, 1};
    ClipboardBlock clipboard{{1}, 1, 1};
    // The puts, Fills and Pastes since the map was last replaced.
    EditHistory history;
    // The map as it was last opened, imported, saved or made new.
    MapCodes savedMap{};
};

// The code of the part whose tile is there on the sheet.
TileCode PartCode(PartChoice part);
TileCode CurrentPartCode(const Editor& editor);

// True while the map differs from the one last opened, imported, saved or made new.
bool HasUnsavedChanges(const Editor& editor);
// The map now matches its document.
void MarkMapSaved(Editor& editor);
// The map matches no document: it shows as changed until it is saved.
void MarkMapUnsaved(Editor& editor);
// The map becomes codes, as a file has them, with no conflict and nothing
// to undo or redo.
void ReplaceMap(Editor& editor, const MapCodes& codes);
// The map becomes a merge's, with its conflicts and nothing to undo or redo.
void ReplaceMapWithMerge(Editor& editor, const MapMerge& merge);

// The palette's place of the part with that code.
PartChoice PartOfCode(TileCode code);

// The range between cursor and range end, whichever way it was dragged.
struct CellRange {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};
CellRange NormalisedRange(const Editor& editor);
// The marked cell or range, in view cells; nothing while nothing is marked
// (a range still being dragged included).
std::optional<CellRange> MarkedRange(const Editor& editor);
// The map cell of a view cell.
CellPosition MapCellOf(const Editor& editor, CellPosition viewCell);
// Whether the marked cell or range holds a conflict.
bool ConflictsMarked(const Editor& editor);
