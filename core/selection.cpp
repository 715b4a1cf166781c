#include "core/selection.h"

#include <algorithm>

#include "core/command_ids.h"
#include "core/edit_commands.h"
#include "core/view_scrolling.h"
#include "core/window_requests.h"

EditMode EditState = EDIT_NONE;
CellPosition CellCursor{0, 0};
CellPosition RangeEnd{0, 0};
bool ButtonHeld = false;
PartChoice PartSelection{0, 1};
ClipboardBlock TileClipboard{{1}, 1, 1};

TileCode CurrentPartCode() {
    return PartSelection.row * 10 + PartSelection.column;
}

CellRange NormalisedRange() {
    return {std::min(CellCursor.column, RangeEnd.column), std::min(CellCursor.row, RangeEnd.row),
            std::max(CellCursor.column, RangeEnd.column), std::max(CellCursor.row, RangeEnd.row)};
}

std::optional<CellPosition> ViewCellAt(int x, int y) {
    if (x < 0 || y < 0) {
        return std::nullopt;
    }
    const CellPosition cell{x / TILE_SIZE, y / TILE_SIZE};
    if (cell.column >= VIEW_COLUMNS || cell.row >= VIEW_ROWS) {
        return std::nullopt;
    }
    return cell;
}

namespace {

void SetEditItemsGrayed() {
    for (const int id : EDIT_ITEM_IDS) {
        SetMenuItemGrayed(id);
    }
}

void SetEditItemsEnabled() {
    for (const int id : EDIT_ITEM_IDS) {
        SetMenuItemEnabled(id);
    }
}

// Away from the map's edges, the map cell under the pointer in the overview
// becomes this cell of the main view.
constexpr int POINTED_VIEW_COLUMN = 8;
constexpr int POINTED_VIEW_ROW = 4;

CellPosition OverviewTarget(CellPosition cell) {
    return {std::clamp(cell.column - POINTED_VIEW_COLUMN, 0, MAX_ORIGIN_COLUMN),
            std::clamp(cell.row - POINTED_VIEW_ROW, 0, MAX_ORIGIN_ROW)};
}

}  // namespace

void InitEditingState() {
    EditState = EDIT_NONE;
    PartSelection = {0, 1};
    ButtonHeld = false;
    TileClipboard.width = 1;
    TileClipboard.height = 1;
    TileClipboard.cells[0] = 1;
}

void HandleViewButtonDown(int x, int y) {
    ButtonHeld = true;
    const std::optional<CellPosition> cell = ViewCellAt(x, y);
    if (!cell || EditState == EDIT_DRAGGING) {
        return;
    }
    EditState = EDIT_CELL;
    CellCursor = *cell;
    PaintMapView();
    PaintCellFrame();
}

void HandleViewMouseMove(int x, int y) {
    const std::optional<CellPosition> cell = ViewCellAt(x, y);
    if (!cell || !ButtonHeld) {
        return;
    }
    if (EditState == EDIT_CELL && *cell != CellCursor) {
        EditState = EDIT_DRAGGING;
        RangeEnd = *cell;
        PaintMapView();
        PaintRangeFrame();
        SetEditItemsGrayed();
    } else if (EditState == EDIT_DRAGGING && *cell != RangeEnd) {
        RangeEnd = *cell;
        PaintMapView();
        PaintRangeFrame();
    }
}

void HandleViewButtonUp() {
    ButtonHeld = false;
    if (EditState == EDIT_CELL) {
        PutCurrentPart();
    } else if (EditState == EDIT_DRAGGING) {
        EditState = EDIT_RANGE;
        PaintMapView();
        PaintRangeFrame();
        SetEditItemsEnabled();
    }
}

void ClearSelection() {
    EditState = EDIT_NONE;
    SetEditItemsGrayed();
}

void HandleOverviewButtonDown(CellPosition cell) {
    ButtonHeld = true;
    const CellPosition target = OverviewTarget(cell);
    JumpViewTo(target.column, target.row);
}

void HandleOverviewMouseMove(CellPosition cell) {
    // ButtonHeld is the main view's too: a drag begun there goes on here.
    if (!ButtonHeld) {
        return;
    }
    const CellPosition target = OverviewTarget(cell);
    if (target != ViewOrigin) {
        JumpViewTo(target.column, target.row);
    }
}

void HandleOverviewButtonUp() {
    ButtonHeld = false;
}
