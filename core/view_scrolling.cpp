#include "core/view_scrolling.h"

#include <algorithm>
#include <optional>

#include "core/map_grid.h"
#include "core/selection.h"
#include "core/window_requests.h"

namespace {

// The position a request asks for; a line step is left unbounded because the
// bar keeps a set position within its range.
std::optional<int> RequestedPosition(int code, int thumbPosition, int position, int pageStep,
                                     int maximum) {
    switch (code) {
        case SB_LINEUP:
            return position - 1;
        case SB_LINEDOWN:
            return position + 1;
        case SB_PAGEUP:
            return std::max(position - pageStep, 0);
        case SB_PAGEDOWN:
            return std::min(position + pageStep, maximum);
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            return thumbPosition;
        default:
            return std::nullopt;
    }
}

bool HandleScroll(ScrollBarKind bar, int code, int thumbPosition, int pageStep, int maximum,
                  std::int32_t CellPosition::*originField) {
    const std::optional<int> requested =
        RequestedPosition(code, thumbPosition, ScrollBarPosition(bar), pageStep, maximum);
    if (!requested) {
        return false;
    }
    SetScrollBarPosition(bar, *requested);
    ClearSelection();
    if (OverviewOpen) {
        EraseOverviewFrame();
    }
    ViewOrigin.*originField = ScrollBarPosition(bar);
    PaintMapView();
    if (OverviewOpen) {
        PaintOverviewFrame();
    }
    return true;
}

}  // namespace

bool HandleHorizontalScroll(int code, int thumbPosition) {
    return HandleScroll(ScrollBarKind::Horizontal, code, thumbPosition, PAGE_STEP_COLUMNS,
                        MAX_ORIGIN_COLUMN, &CellPosition::column);
}

bool HandleVerticalScroll(int code, int thumbPosition) {
    return HandleScroll(ScrollBarKind::Vertical, code, thumbPosition, PAGE_STEP_ROWS,
                        MAX_ORIGIN_ROW, &CellPosition::row);
}

void JumpViewTo(int column, int row) {
    EraseOverviewFrame();
    ViewOrigin = {column, row};
    PaintOverviewFrame();
    SetScrollBarPosition(ScrollBarKind::Horizontal, column);
    SetScrollBarPosition(ScrollBarKind::Vertical, row);
    ClearSelection();
    PaintMapView();
}
