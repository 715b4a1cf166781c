// Kept apart from the grid itself: these are the only grid operations that ask
// the window layer for anything, and programs without windows never call them.
#include "core/map_grid.h"
#include "core/window_requests.h"

void ResetViewOrigin() {
    ViewOrigin = {0, MAX_ORIGIN_ROW};
    SetScrollBarPosition(ScrollBarKind::Horizontal, 0);
    SetScrollBarPosition(ScrollBarKind::Vertical, MAX_ORIGIN_ROW);
}

void ClearMap() {
    MapGrid.fill(0);
    ResetViewOrigin();
}
