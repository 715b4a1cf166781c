// Painting the main view: its 18 x 10 cells from the map at the origin with
// the frames of the map's conflicts, the selection frames over them; and
// which view cell lies under a pixel.
#pragma once

#include <optional>

#include "core/editor.h"
#include "picture/canvas.h"

// Red 255, green 0, blue 128: every selection frame of the editor.
inline constexpr Colour SELECTION_COLOUR = RgbColour(255, 0, 128);
// The frame of a cell that a merge left in conflict: black outside, red 255,
// green 200, blue 0 inside, so that one of the two shows on any part. The
// overview marks such a cell with the same two colours.
inline constexpr Colour CONFLICT_EDGE_COLOUR = RgbColour(0, 0, 0);
inline constexpr Colour CONFLICT_COLOUR = RgbColour(255, 200, 0);
inline constexpr int CONFLICT_EDGE_WIDTH = 2;
inline constexpr int CONFLICT_FRAME_WIDTH = 4;

// The view cell under a client pixel of the main window, if there is one.
std::optional<CellPosition> ViewCellAt(int x, int y);

// All 18 x 10 cells from the map (which wipes any frame), with the frames of
// the conflicts among them.
void PaintMapView(Canvas& canvas, const PixelSource& sheet, const Editor& editor);

// The frame around the marked cell, and around the normalised range.
void PaintCellFrame(Canvas& canvas, const Editor& editor);
void PaintRangeFrame(Canvas& canvas, const Editor& editor);

// The view as the main window shows it: the cells, then the frame that the
// edit mode calls for.
void PaintShownView(Canvas& canvas, const PixelSource& sheet, const Editor& editor);

// A frame 4 pixels wide on the inner edge of the block of 32-pixel cells
// whose top-left cell starts at (left, top) and bottom-right cell at
// (right, bottom).
void PaintSelectionFrame(Canvas& canvas, int left, int top, int right, int bottom);
