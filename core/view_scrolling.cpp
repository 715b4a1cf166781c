// The view origin moved by the scroll bars' requests and by jumps.
#include "core/view_scrolling.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/selection_marks.h"

namespace {

// The position a request asks for, kept within 0 and maximum as the bars keep it.
std::optional<int> RequestedPosition(ScrollStep step, int thumbPosition, int position, int pageStep,
                                     int maximum) {
    // Line steps move by 1 and page steps by pageStep; both thumb steps take thumbPosition as it
    // is. For example, position 158 with PageForward, pageStep 10 and maximum 162 asks for 168,
    // which the clamp cuts to 162.
    std::optional<int> requested;
    switch (step) {
        case ScrollStep::LineBack:
            requested = position - 1;
            break;
        case ScrollStep::LineForward:
            requested = position + 1;
            break;
        case ScrollStep::PageBack:
            requested = position - pageStep;
            break;
        case ScrollStep::PageForward:
            requested = position + pageStep;
            break;
        case ScrollStep::ThumbPosition:
        case ScrollStep::ThumbTrack:
            requested = thumbPosition;
            break;
        case ScrollStep::Top:
        case ScrollStep::Bottom:
            return std::nullopt;
    }
    // requested is always set here, since only Top and Bottom leave it empty and they return
    // first.
    return std::clamp(*requested, 0, maximum);
}

// originField picks the origin's column or row, so one body serves both bars; only that field of
// the origin changes.
bool HandleScroll(Editor& editor, EditorView& view, ScrollStep step, int thumbPosition,
                  int pageStep, int maximum, std::int32_t CellPosition::*originField) {
    const std::optional<int> requested =
        RequestedPosition(step, thumbPosition, editor.origin.*originField, pageStep, maximum);
    if (!requested) {
        return false;
    }
    // FrameLeaving runs while editor.origin still holds the old origin, and FrameArrived after it
    // holds the new one; the bars are set before either.
    CellPosition moved = editor.origin;
    moved.*originField = *requested;
    view.ScrollBarsMoved(moved);
    ClearSelection(editor, view);
    view.FrameLeaving(editor);
    editor.origin = moved;
    view.ViewCellsChanged(editor);
    view.FrameArrived(editor);
    return true;
}

}  // namespace

bool HandleHorizontalScroll(Editor& editor, EditorView& view, ScrollStep step, int thumbPosition) {
    // Columns page by 10 and are kept within 0 and MAX_ORIGIN_COLUMN.
    return HandleScroll(editor, view, step, thumbPosition, PAGE_STEP_COLUMNS, MAX_ORIGIN_COLUMN,
                        &CellPosition::column);
}

bool HandleVerticalScroll(Editor& editor, EditorView& view, ScrollStep step, int thumbPosition) {
    // Rows page by 5 and are kept within 0 and MAX_ORIGIN_ROW.
    return HandleScroll(editor, view, step, thumbPosition, PAGE_STEP_ROWS, MAX_ORIGIN_ROW,
                        &CellPosition::row);
}

void JumpViewTo(Editor& editor, EditorView& view, CellPosition origin) {
    // The frame leaves at the old origin and arrives at the new one, as in HandleScroll, but the
    // bars follow the origin here.
    view.FrameLeaving(editor);
    editor.origin = origin;
    view.FrameArrived(editor);
    view.ScrollBarsMoved(origin);
    ClearSelection(editor, view);
    view.ViewCellsChanged(editor);
}

void ResetViewOrigin(Editor& editor, EditorView& view) {
    // Column 0 and row MAX_ORIGIN_ROW are the bottom-left corner that the header names.
    editor.origin = {0, MAX_ORIGIN_ROW};
    view.ScrollBarsMoved(editor.origin);
}

void HandleViewWheel(Editor& editor, EditorView& view, int notches, bool across) {
    // Notches above 0 scroll back, that is up or left, one line each; 0 notches make no request.
    const ScrollStep step = notches > 0 ? ScrollStep::LineBack : ScrollStep::LineForward;
    // Past the map's length every further line changes nothing.
    const int lines = std::min(std::abs(notches), MAP_COLUMNS);
    // Each line is a separate request through HandleScroll, so each one repaints and drops the
    // mark.
    for (int i = 0; i < lines; ++i) {
        if (across) {
            HandleHorizontalScroll(editor, view, step, 0);
        } else {
            HandleVerticalScroll(editor, view, step, 0);
        }
    }
}
