// The selection of the main view: a marked cell or a dragged range of view
// cells, driven by the left mouse button, plus the chosen part and the
// clipboard; and the overview's mouse, which shares the button's state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/map_grid.h"

enum EditMode : std::int32_t {
    EDIT_NONE = 0,
    EDIT_CELL = 100,
    EDIT_DRAGGING = 200,
    EDIT_RANGE = 250,
};

// View cells, relative to ViewOrigin. CellCursor is the marked cell, or the
// corner where a drag began; RangeEnd is the moving corner of a range.
extern EditMode EditState;
extern CellPosition CellCursor;
extern CellPosition RangeEnd;

// Set by a press of the left button and cleared by its release, in the main
// view and in the overview alike; only the mouse handlers here write it.
extern bool ButtonHeld;

struct PartChoice {
    std::int32_t row;     // 0-6 on the tile sheet
    std::int32_t column;  // 0-9 on the tile sheet
};
extern PartChoice PartSelection;
TileCode CurrentPartCode();

inline constexpr int CLIPBOARD_COLUMN_STRIDE = VIEW_ROWS;

// One copied block: the code at block column j, row i is element
// j * CLIPBOARD_COLUMN_STRIDE + i, whatever the block's width and height.
struct ClipboardBlock {
    std::array<TileCode, VIEW_COLUMNS * VIEW_ROWS> cells;
    std::int32_t width;   // 1-18
    std::int32_t height;  // 1-10
};
extern ClipboardBlock TileClipboard;

// The range between CellCursor and RangeEnd, whichever way it was dragged.
struct CellRange {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};
CellRange NormalisedRange();

// The view cell under a client pixel of the main window, if there is one.
std::optional<CellPosition> ViewCellAt(int x, int y);

void InitEditingState();
void HandleViewButtonDown(int x, int y);
void HandleViewMouseMove(int x, int y);
void HandleViewButtonUp();

// The overview's mouse, given the map cell under the pointer. A press jumps
// the view so that the cell shows at view column 8, row 4, as near as the
// map's edges allow; a move while the button is held jumps again whenever that
// changes the origin; the release ends the drag. Since ButtonHeld is shared, a
// drag begun in either window goes on in the other.
void HandleOverviewButtonDown(CellPosition cell);
void HandleOverviewMouseMove(CellPosition cell);
void HandleOverviewButtonUp();

// Drops the mark without repainting; the caller's next PaintMapView wipes the frame.
void ClearSelection();
