// The two pieces every view copies from the sheet: the 32 x 32 tile of a code
// and the 3 x 3 swatch of a slot (a code, or the frame swatch's slot).
#pragma once

#include "core/map_grid.h"
#include "platform/window.h"

// The tile of code with its top-left pixel at client (left, top).
void PaintTile(WindowHandle window, int left, int top, TileCode code);

// The swatch of slot with its top-left pixel at client (left, top).
void PaintSwatch(WindowHandle window, int left, int top, int slot);
