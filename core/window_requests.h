// What the editing core asks of the window layer, by name. The editor's window
// layer defines these; tests link definitions that record each call. Every
// request is carried out before it returns, so the screen is current afterwards.
#pragma once

enum class ScrollBarKind { Horizontal, Vertical };

// The position of a scroll bar. A position set outside the bar's range is kept
// at the nearer end, and a following read returns it. Before the bars exist,
// setting does nothing and reading gives 0.
int ScrollBarPosition(ScrollBarKind bar);
void SetScrollBarPosition(ScrollBarKind bar, int position);

// Main view: all 18 x 10 cells from the grid (which wipes any frame), the frame
// around CellCursor (which then enables Fill, Copy and Paste), and the frame
// around NormalisedRange.
void PaintMapView();
void PaintCellFrame();
void PaintRangeFrame();

// Gray or enable the main-menu item with that command id.
void SetMenuItemGrayed(int commandId);
void SetMenuItemEnabled(int commandId);

// Overview window. Only RefreshOverview tests OverviewOpen itself.
void PaintOverviewCell(int column, int row);
void RefreshOverview();
void EraseOverviewFrame();
void PaintOverviewFrame();

// Set exactly while the overview window exists.
extern bool OverviewOpen;
