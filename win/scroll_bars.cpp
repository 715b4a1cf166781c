/*
 * Creates the main window's two scroll bars and maps between the scrolling rules and the platform
 * bars. The bars fill the client area to the right of and below the view, and their range is the
 * view origin's range. Their thumb positions are read and set through ScrollBarKind, so callers
 * never handle the bar handles. CreateScrollBars needs MainWindow to exist.
 */
#include "win/scroll_bars.h"

#include "core/map_grid.h"
#include "core/view_scrolling.h"
#include "core/window_requests.h"
#include "win/main_window.h"

ScrollBarHandle HorizontalScrollBar = NO_SCROLL_BAR;
ScrollBarHandle VerticalScrollBar = NO_SCROLL_BAR;

namespace {

// The view's size in pixels; each bar runs from the view's edge to the client area's edge.
constexpr int VIEW_WIDTH = VIEW_COLUMNS * TILE_SIZE;
constexpr int VIEW_HEIGHT = VIEW_ROWS * TILE_SIZE;

ScrollBarHandle BarOf(ScrollBarKind bar) {
    return bar == ScrollBarKind::Horizontal ? HorizontalScrollBar : VerticalScrollBar;
}

}  // namespace

void CreateScrollBars() {
    // The horizontal bar lies below the view, from (0, VIEW_HEIGHT) to (VIEW_WIDTH,
    // CLIENT_HEIGHT). Its thumb starts at column 0, while the vertical thumb starts at the last
    // origin row.
    HorizontalScrollBar = CreateScrollBar(MainWindow, ScrollBarOrientation::Horizontal,
                                          {0, VIEW_HEIGHT, VIEW_WIDTH, CLIENT_HEIGHT});
    SetScrollBarRange(HorizontalScrollBar, 0, MAX_ORIGIN_COLUMN);
    SetScrollBarThumb(HorizontalScrollBar, 0);
    VerticalScrollBar = CreateScrollBar(MainWindow, ScrollBarOrientation::Vertical,
                                        {VIEW_WIDTH, 0, CLIENT_WIDTH, VIEW_HEIGHT});
    SetScrollBarRange(VerticalScrollBar, 0, MAX_ORIGIN_ROW);
    SetScrollBarThumb(VerticalScrollBar, MAX_ORIGIN_ROW);
}

// Maps each request to its SB_ code; a value outside the listed requests gives SB_ENDSCROLL.
int ScrollCode(ScrollRequest request) {
    switch (request) {
        case ScrollRequest::LineUp:
            return SB_LINEUP;
        case ScrollRequest::LineDown:
            return SB_LINEDOWN;
        case ScrollRequest::PageUp:
            return SB_PAGEUP;
        case ScrollRequest::PageDown:
            return SB_PAGEDOWN;
        case ScrollRequest::ThumbPosition:
            return SB_THUMBPOSITION;
        case ScrollRequest::ThumbTrack:
            return SB_THUMBTRACK;
        case ScrollRequest::Top:
            return SB_TOP;
        case ScrollRequest::Bottom:
            return SB_BOTTOM;
    }
    return SB_ENDSCROLL;
}

// BarOf treats any kind other than Horizontal as the vertical bar.
int ScrollBarPosition(ScrollBarKind bar) {
    return ScrollBarThumb(BarOf(bar));
}

void SetScrollBarPosition(ScrollBarKind bar, int position) {
    SetScrollBarThumb(BarOf(bar), position);
}
