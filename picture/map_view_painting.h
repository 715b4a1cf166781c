// Painting the main view: its 18 x 10 cells from the map at the origin, the
// selection frames and the frames of merge conflicts over them; and which
// view cell lies under a pixel.
#pragma once

#include <optional>
#include <span>

#include "core/editor.h"
#include "core/map_merge.h"
#include "picture/canvas.h"

// Red 255, green 0, blue 128: every selection frame of the editor.
inline constexpr Colour SELECTION_COLOUR = RgbColour(255, 0, 128);
// Red 255, green 200, blue 0: the frame of a cell where a merge of the
// document's changes kept the map's own code.
inline constexpr Colour CONFLICT_COLOUR = RgbColour(255, 200, 0);

// The view cell under a client pixel of the main window, if there is one.
std::optional<CellPosition> ViewCellAt(int x, int y);

// All 18 x 10 cells from the map (which wipes any frame).
void PaintMapView(Canvas& canvas, const PixelSource& sheet, const Editor& editor);

// The frame around the marked cell, and around the normalised range.
void PaintCellFrame(Canvas& canvas, const Editor& editor);
void PaintRangeFrame(Canvas& canvas, const Editor& editor);

// A thin frame around each of the cells, given as map cells, that lies in
// the view at origin.
void PaintConflictFrames(Canvas& canvas, CellPosition origin,
                         std::span<const CellConflict> conflicts);

// The view as the main window shows it: the cells, then the frame that the
// edit mode calls for.
void PaintShownView(Canvas& canvas, const PixelSource& sheet, const Editor& editor);

// A frame 4 pixels wide on the inner edge of the block of 32-pixel cells
// whose top-left cell starts at (left, top) and bottom-right cell at
// (right, bottom).
void PaintSelectionFrame(Canvas& canvas, int left, int top, int right, int bottom);
