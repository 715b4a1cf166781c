// Painting the overview: the whole map at 3 x 3 pixels a cell from the sheet's
// swatches, a mark on each cell in conflict, and the frame of the main view
// over the ring of cells on the border of the view's block at the origin.
#pragma once

#include "core/editor.h"
#include "picture/canvas.h"

// The overview as its window shows it: every cell from the map, then the
// frame at the origin.
void PaintShownOverview(Canvas& canvas, const PixelSource& sheet, const Editor& editor);

// One cell from the map, or its conflict's mark: the conflict frame's two
// colours, the inner one at the centre.
void PaintOverviewCell(Canvas& canvas, const PixelSource& sheet, const Editor& editor,
                       CellPosition cell);

// The ring at the origin in the frame swatch, or back in the map's own cells.
void PaintOverviewFrame(Canvas& canvas, const PixelSource& sheet, CellPosition origin);
void EraseOverviewFrame(Canvas& canvas, const PixelSource& sheet, const Editor& editor);
