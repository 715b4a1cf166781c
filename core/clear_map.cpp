// Kept apart from the grid itself: it is the only grid operation that asks the
// window layer for anything, and programs without windows never call it.
#include "core/map_grid.h"
#include "core/window_requests.h"

void ClearMap() {
    MapGrid.fill(0);
    ViewOrigin = {0, MAX_ORIGIN_ROW};
    SetScrollBarPosition(ScrollBarKind::Horizontal, 0);
    SetScrollBarPosition(ScrollBarKind::Vertical, MAX_ORIGIN_ROW);
}
