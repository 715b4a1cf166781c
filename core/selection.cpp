// The main view's selection state machine and the overview's mouse.
#include "core/selection.h"

#include <algorithm>

#include "core/edit_commands.h"
#include "core/selection_marks.h"
#include "core/view_scrolling.h"

namespace {

// Away from the map's edges, the map cell under the pointer in the overview
// becomes this cell of the main view.
constexpr int POINTED_VIEW_COLUMN = 8;
constexpr int POINTED_VIEW_ROW = 4;

// The view origin that puts the cell at view cell (8,4), kept within the scroll ranges: cell
// (100,20) gives (92,16), cell (3,2) gives (0,0), cell (179,29) gives (162,20).
CellPosition OverviewTarget(CellPosition cell) {
    return {std::clamp(cell.column - POINTED_VIEW_COLUMN, 0, MAX_ORIGIN_COLUMN),
            std::clamp(cell.row - POINTED_VIEW_ROW, 0, MAX_ORIGIN_ROW)};
}

}  // namespace

void HandleViewButtonDown(Editor& editor, EditorView& view, std::optional<CellPosition> cell) {
    // The button counts as held even when no cell is given, so the overview's moves still follow
    // it; a press during a drag leaves the range as it is.
    editor.buttonHeld = true;
    if (!cell || editor.mode == EDIT_DRAGGING) {
        return;
    }
    editor.mode = EDIT_CELL;
    editor.cursor = *cell;
    ShowMarkedCell(editor, view);
}

void HandleViewMouseMove(Editor& editor, EditorView& view, std::optional<CellPosition> cell) {
    if (!cell || !editor.buttonHeld) {
        return;
    }
    // Leaving the pressed cell turns the click into a range drag, with Fill, Copy and Paste grayed
    // until release; moves that keep the same end cell show nothing new.
    if (editor.mode == EDIT_CELL && *cell != editor.cursor) {
        editor.mode = EDIT_DRAGGING;
        editor.rangeEnd = *cell;
        ShowRange(editor, view);
        view.EditCommandsAvailable(false);
    } else if (editor.mode == EDIT_DRAGGING && *cell != editor.rangeEnd) {
        editor.rangeEnd = *cell;
        ShowRange(editor, view);
    }
}

void HandleViewButtonUp(Editor& editor, EditorView& view) {
    editor.buttonHeld = false;
    if (editor.mode == EDIT_CELL) {
        // A release without leaving the pressed cell puts the current part there.
        PutCurrentPart(editor, view);
    } else if (editor.mode == EDIT_DRAGGING) {
        editor.mode = EDIT_RANGE;
        ShowRange(editor, view);
        view.EditCommandsAvailable(true);
    }
}

void MarkMapCell(Editor& editor, EditorView& view, CellPosition cell) {
    const CellPosition inView{cell.column - editor.origin.column, cell.row - editor.origin.row};
    if (inView.column < 0 || inView.column >= VIEW_COLUMNS || inView.row < 0 ||
        inView.row >= VIEW_ROWS) {
        // The jump must come first, because the cursor below is taken against the new origin.
        JumpViewTo(editor, view, OverviewTarget(cell));
    }
    editor.mode = EDIT_CELL;
    editor.cursor = {cell.column - editor.origin.column, cell.row - editor.origin.row};
    ShowMarkedCell(editor, view);
}

void HandleOverviewButtonDown(Editor& editor, EditorView& view, CellPosition cell) {
    editor.buttonHeld = true;
    JumpViewTo(editor, view, OverviewTarget(cell));
}

void HandleOverviewMouseMove(Editor& editor, EditorView& view, CellPosition cell) {
    // The held button is the main view's too: a drag begun there goes on here.
    if (!editor.buttonHeld) {
        return;
    }
    // Only a new origin jumps, so moves within one target cause no repaint.
    const CellPosition target = OverviewTarget(cell);
    if (target != editor.origin) {
        JumpViewTo(editor, view, target);
    }
}

void HandleOverviewButtonUp(Editor& editor) {
    editor.buttonHeld = false;
}

void HandleViewRightButtonDown(Editor& editor, EditorView& view, std::optional<CellPosition> cell) {
    if (!cell) {
        return;
    }
    // The cell's code becomes the current part, and the view is told so that the palette can move
    // its frame.
    const TileCode code =
        MapCell(editor.map, editor.origin.column + cell->column, editor.origin.row + cell->row);
    editor.part = PartOfCode(code);
    view.PartChosen(editor);
}
