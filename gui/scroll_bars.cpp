// The main window's scroll bars.
#include "gui/scroll_bars.h"

#include "core/map_grid.h"
#include "gui/main_window.h"

namespace {

// The view's size in client pixels; the bars fill the strips below it and to its right, out to the
// client area's edges.
constexpr int VIEW_WIDTH = VIEW_COLUMNS * TILE_SIZE;
constexpr int VIEW_HEIGHT = VIEW_ROWS * TILE_SIZE;

}  // namespace

void CreateScrollBars(EditorWindows& windows) {
    windows.horizontalBar = CreateScrollBar(windows.main, ScrollBarOrientation::Horizontal,
                                            {0, VIEW_HEIGHT, VIEW_WIDTH, CLIENT_HEIGHT});
    // The range is the view origin's, in columns and rows, not in pixels.
    SetScrollBarRange(windows.horizontalBar, 0, MAX_ORIGIN_COLUMN);
    SetScrollBarThumb(windows.horizontalBar, 0);
    windows.verticalBar = CreateScrollBar(windows.main, ScrollBarOrientation::Vertical,
                                          {VIEW_WIDTH, 0, CLIENT_WIDTH, VIEW_HEIGHT});
    SetScrollBarRange(windows.verticalBar, 0, MAX_ORIGIN_ROW);
    // The vertical thumb starts at the end of its range, matching a view that first shows the
    // map's bottom rows.
    SetScrollBarThumb(windows.verticalBar, MAX_ORIGIN_ROW);
}
