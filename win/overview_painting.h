// Painting the overview: the whole map at 3 x 3 pixels a cell from the sheet's
// swatches, and the frame of the main view over the ring of cells on the
// border of the view's block. PaintOverviewCell, RefreshOverview,
// EraseOverviewFrame and PaintOverviewFrame are the core's requests
// (core/window_requests.h). All of it draws into OverviewWindow
// (win/overview_window.h, which also keeps OverviewOpen); only
// RefreshOverview looks at OverviewOpen.
#pragma once

// Every cell from the grid.
void PaintOverview();

// One cell with the frame swatch, whatever it holds.
void PaintOverviewFrameCell(int column, int row);
