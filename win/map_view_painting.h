// Painting the main view: its 18 x 10 cells from the grid and the selection
// frames over them. PaintMapView, PaintCellFrame and PaintRangeFrame are the
// core's requests (core/window_requests.h).
#pragma once

#include "platform/bitmap.h"
#include "platform/window.h"

// Red 255, green 0, blue 128: every selection frame of the editor.
inline constexpr Colour SELECTION_COLOUR = 0x008000FF;

// The view, then the frame that EditState calls for.
void PaintMapViewWithFrame();

// A frame 4 pixels wide on the inner edge of the block of 32-pixel cells
// whose top-left cell starts at (left, top) and bottom-right cell at
// (right, bottom).
void PaintSelectionFrame(WindowHandle window, int left, int top, int right, int bottom);
