/*
 * Stands in for the core's window requests: each call appends one text to RecordedRequests, and
 * two simulated scroll bars keep their positions in BarPositions. The bars act only while
 * RecordingBarsExist is true; before ResetRecording sets it, a read gives 0 and a set is only
 * recorded. ResetRecording is the one place shown that clears OverviewOpen.
 */
#include "tests/support/recording_requests.h"

#include <algorithm>

#include "core/map_grid.h"
#include "core/window_requests.h"

std::vector<std::string> RecordedRequests;
bool RecordingBarsExist = false;
bool OverviewOpen = false;

namespace {

// Slot 0 is the horizontal bar and slot 1 the vertical one; the start values are the same ones
// ResetRecording restores.
int BarPositions[2] = {0, MAX_ORIGIN_ROW};

// Any kind other than Horizontal falls into the vertical slot.
int& BarPosition(ScrollBarKind bar) {
    return BarPositions[bar == ScrollBarKind::Horizontal ? 0 : 1];
}

void Record(std::string text) {
    RecordedRequests.push_back(std::move(text));
}

}  // namespace

void ResetRecording() {
    RecordedRequests.clear();
    RecordingBarsExist = true;
    BarPosition(ScrollBarKind::Horizontal) = 0;
    BarPosition(ScrollBarKind::Vertical) = MAX_ORIGIN_ROW;
    OverviewOpen = false;
}

int ScrollBarPosition(ScrollBarKind bar) {
    return RecordingBarsExist ? BarPosition(bar) : 0;
}

void SetScrollBarPosition(ScrollBarKind bar, int position) {
    const bool horizontal = bar == ScrollBarKind::Horizontal;
    // Recorded before clamping and whether or not bars exist, so asking for -3 records "SetBar H
    // -3" even though the bar then keeps 0.
    Record(std::string("SetBar ") + (horizontal ? "H " : "V ") + std::to_string(position));
    if (RecordingBarsExist) {
        // Each bar clamps to its own range, e.g. a vertical position above MAX_ORIGIN_ROW is
        // stored as MAX_ORIGIN_ROW.
        BarPosition(bar) = std::clamp(position, 0, horizontal ? MAX_ORIGIN_COLUMN : MAX_ORIGIN_ROW);
    }
}

void PaintMapView() {
    Record("PaintMapView");
}

void PaintCellFrame() {
    Record("PaintCellFrame");
}

void PaintRangeFrame() {
    Record("PaintRangeFrame");
}

void SetMenuItemGrayed(int commandId) {
    Record("Gray " + std::to_string(commandId));
}

void SetMenuItemEnabled(int commandId) {
    Record("Enable " + std::to_string(commandId));
}

void PaintOverviewCell(int column, int row) {
    Record("OverviewCell " + std::to_string(column) + " " + std::to_string(row));
}

void RefreshOverview() {
    Record("RefreshOverview");
}

// The frame requests carry the origin at the moment of the call, which is
// what the overview draws them at.
void EraseOverviewFrame() {
    Record("EraseFrame " + std::to_string(ViewOrigin.column) + " " +
           std::to_string(ViewOrigin.row));
}

void PaintOverviewFrame() {
    Record("PaintFrame " + std::to_string(ViewOrigin.column) + " " +
           std::to_string(ViewOrigin.row));
}
