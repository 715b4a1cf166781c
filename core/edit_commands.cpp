// The Edit menu's commands and the put of a click, on the map at the view origin.
#include "core/edit_commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/selection_marks.h"
#include "core/view_scrolling.h"

namespace {

// The overview draws its frame of the view over the view's outer ring; a cell
// there is left alone so that the frame stays whole.
bool InsideOverviewRing(int viewColumn, int viewRow) {
    // Only view columns 1 to VIEW_COLUMNS - 2 and rows 1 to VIEW_ROWS - 2 pass; the code is stored
    // either way, and this test decides only whether the view is told about that one cell.
    return viewColumn >= 1 && viewColumn <= VIEW_COLUMNS - 2 && viewRow >= 1 &&
           viewRow <= VIEW_ROWS - 2;
}

// Writes code into a map cell and notes the change when there is one; a
// part put into a conflict's cell resolves it, whatever the code.
void StoreCode(Editor& editor, CellPosition cell, TileCode code, EditStep& step) {
    TileCode& stored = MapCell(editor.map, cell.column, cell.row);
    // Storing the code a cell already holds adds no change, yet a conflict on that cell is still
    // resolved and recorded below.
    if (stored != code) {
        step.cells.push_back({cell.column, cell.row, stored, code});
        stored = code;
    }
    // The conflict is copied into the step before Remove, so that undo can put it back through
    // ApplyStep's swap of resolved and raised.
    if (const CellConflict* conflict = editor.conflicts.At(cell)) {
        step.resolved.push_back(*conflict);
        editor.conflicts.Remove(cell);
    }
}

void StoreInView(Editor& editor, EditorView& view, CellPosition viewCell, TileCode code,
                 EditStep& step) {
    // viewCell is relative to the view origin; MapCellOf turns it into the map cell the code is
    // written to.
    const CellPosition cell = MapCellOf(editor, viewCell);
    StoreCode(editor, cell, code, step);
    if (InsideOverviewRing(viewCell.column, viewCell.row)) {
        view.MapCellChanged(editor, cell);
    }
}

// The step is moved into the history first, then the view is told that the map was edited.
void EndEdit(Editor& editor, EditorView& view, EditStep step) {
    editor.history.Record(std::move(step));
    view.MapEdited(editor);
}

// Half-open on both axes: with the origin at column 4, columns 4 to 4 + VIEW_COLUMNS - 1 count as
// in view.
bool InView(const Editor& editor, CellPosition cell) {
    return cell.column >= editor.origin.column &&
           cell.column < editor.origin.column + VIEW_COLUMNS && cell.row >= editor.origin.row &&
           cell.row < editor.origin.row + VIEW_ROWS;
}

// The map cells that a step touched: changed, or whose conflict came or went.
std::vector<CellPosition> CellsOf(const EditStep& step) {
    // A cell that both changed and had a conflict appears twice; callers only test any cell and
    // take the first one, so duplicates do no harm.
    std::vector<CellPosition> cells;
    for (const CellChange& change : step.cells) {
        cells.push_back({change.column, change.row});
    }
    for (const auto* conflicts : {&step.resolved, &step.raised}) {
        for (const CellConflict& conflict : *conflicts) {
            cells.push_back({conflict.column, conflict.row});
        }
    }
    return cells;
}

// Writes one side of a step back into the map with the conflicts of that
// side, and shows it: the view moves only when none of the step's cells is in it.
void ApplyStep(Editor& editor, EditorView& view, const EditStep* step, bool forward) {
    // Null means the history had nothing to undo or redo, and nothing is changed.
    if (step == nullptr) {
        return;
    }
    for (const CellChange& change : step->cells) {
        MapCell(editor.map, change.column, change.row) = forward ? change.after : change.before;
    }
    // Undo removes the conflicts the step raised and restores those it resolved, and redo does the
    // reverse; removals come before puts, so a cell in both lists ends with the conflict of the
    // side being applied.
    const std::vector<CellConflict>& gone = forward ? step->resolved : step->raised;
    const std::vector<CellConflict>& back = forward ? step->raised : step->resolved;
    for (const CellConflict& conflict : gone) {
        editor.conflicts.Remove({conflict.column, conflict.row});
    }
    for (const CellConflict& conflict : back) {
        editor.conflicts.Put(conflict);
    }
    const std::vector<CellPosition> cells = CellsOf(*step);
    if (std::any_of(cells.begin(), cells.end(),
                    [&](CellPosition cell) { return InView(editor, cell); })) {
        view.ViewCellsChanged(editor);
        if (editor.mode == EDIT_CELL) {
            view.CellFrameShown(editor);
        } else if (editor.mode != EDIT_NONE) {
            view.RangeFrameShown(editor);
        }
    } else if (!cells.empty()) {
        // The view jumps so that the first touched cell sits near its middle, clamped to valid
        // origins: with an 18-column view, a cell in column 3 gives 3 - 9 = -6, which becomes 0.
        const CellPosition cell = cells.front();
        JumpViewTo(editor, view,
                   {std::clamp(cell.column - VIEW_COLUMNS / 2, 0, MAX_ORIGIN_COLUMN),
                    std::clamp(cell.row - VIEW_ROWS / 2, 0, MAX_ORIGIN_ROW)});
    }
    // Both notifications happen in either branch, since cells outside the view still change the
    // map.
    view.MapChanged(editor);
    view.MapEdited(editor);
}

// Base and any value not listed return the base code.
TileCode SideOf(const CellConflict& conflict, ConflictSide side) {
    switch (side) {
        case ConflictSide::Ours:
            return conflict.ours;
        case ConflictSide::Theirs:
            return conflict.theirs;
        case ConflictSide::Base:
            break;
    }
    return conflict.base;
}

}  // namespace

void PutCurrentPart(Editor& editor, EditorView& view) {
    const CellPosition cell = MapCellOf(editor, editor.cursor);
    EditStep step;
    // editor.cursor is a view cell, and the part is stored at the map cell under it.
    StoreCode(editor, cell, CurrentPartCode(editor), step);
    ShowMarkedCell(editor, view);
    if (InsideOverviewRing(editor.cursor.column, editor.cursor.row)) {
        view.MapCellChanged(editor, cell);
    }
    EndEdit(editor, view, std::move(step));
}

void FillSelection(Editor& editor, EditorView& view) {
    // Cell mode puts a single part; any mode other than a range does nothing.
    if (editor.mode == EDIT_CELL) {
        PutCurrentPart(editor, view);
        return;
    }
    if (editor.mode != EDIT_RANGE) {
        return;
    }
    const TileCode code = CurrentPartCode(editor);
    // The normalised range is in view coordinates, top to bottom and left to right, and
    // StoreInView maps each cell through the origin.
    const CellRange range = NormalisedRange(editor);
    EditStep step;
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column) {
            StoreInView(editor, view, {column, row}, code, step);
        }
    }
    ShowRange(editor, view);
    EndEdit(editor, view, std::move(step));
}

void CopySelection(Editor& editor) {
    const std::optional<CellRange> range = MarkedRange(editor);
    if (!range) {
        return;
    }
    ClipboardBlock& clipboard = editor.clipboard;
    clipboard.width = range->right - range->left + 1;
    clipboard.height = range->bottom - range->top + 1;
    for (int i = 0; i < clipboard.height; ++i) {
        for (int j = 0; j < clipboard.width; ++j) {
            // The clipboard is column-major: view column j and row i of the range land at j *
            // CLIPBOARD_COLUMN_STRIDE + i, and Paste reads them back the same way.
            clipboard.cells[static_cast<std::size_t>(j * CLIPBOARD_COLUMN_STRIDE + i)] =
                MapCell(editor.map, editor.origin.column + range->left + j,
                        editor.origin.row + range->top + i);
        }
    }
}

void PasteClipboard(Editor& editor, EditorView& view) {
    const std::optional<CellRange> range = MarkedRange(editor);
    if (!range) {
        return;
    }
    // The whole clipboard is pasted from the range's top-left corner, whatever the range's size;
    // cells beyond the map's right or bottom edge are skipped.
    const CellPosition anchor{range->left, range->top};
    const ClipboardBlock& clipboard = editor.clipboard;
    EditStep step;
    for (int i = 0; i < clipboard.height; ++i) {
        for (int j = 0; j < clipboard.width; ++j) {
            const int column = editor.origin.column + anchor.column + j;
            const int row = editor.origin.row + anchor.row + i;
            if (column < MAP_COLUMNS && row < MAP_ROWS) {
                StoreCode(
                    editor, {column, row},
                    clipboard.cells[static_cast<std::size_t>(j * CLIPBOARD_COLUMN_STRIDE + i)],
                    step);
            }
        }
    }
    if (editor.mode == EDIT_CELL) {
        ShowMarkedCell(editor, view);
    } else {
        ShowRange(editor, view);
    }
    // Pasted cells can reach past the view, so the whole map is reported changed.
    view.MapChanged(editor);
    EndEdit(editor, view, std::move(step));
}

void UndoEdit(Editor& editor, EditorView& view) {
    ApplyStep(editor, view, editor.history.Undo(), false);
}

void RedoEdit(Editor& editor, EditorView& view) {
    ApplyStep(editor, view, editor.history.Redo(), true);
}

std::vector<CellConflict> TakeDocumentChanges(Editor& editor, EditorView& view,
                                              const MapCodes& base, const MapCodes& theirs) {
    // A three-way merge with the editor's current map as ours; the step's changes lead from the
    // current map to the merged one and raise the merge's conflicts.
    MapMerge merge = MergeMaps(base, editor.map, theirs);
    EditStep step{ChangedCells(editor.map, merge.map), {}, merge.conflicts};
    for (const CellConflict& conflict : merge.conflicts) {
        // An older conflict at the same cell is recorded as resolved, so ApplyStep replaces it
        // with the new one and undo brings it back.
        if (const CellConflict* earlier = editor.conflicts.At({conflict.column, conflict.row})) {
            step.resolved.push_back(*earlier);
        }
    }
    editor.savedMap = theirs;
    // The step is recorded by copy, since it is still applied below; an empty step is recorded
    // too, with only the edited state shown.
    editor.history.Record(step);
    if (step.Empty()) {
        view.MapEdited(editor);
    } else {
        ApplyStep(editor, view, &step, true);
    }
    return std::move(merge.conflicts);
}

void TakeConflictSide(Editor& editor, EditorView& view, ConflictSide side) {
    const std::optional<CellRange> range = MarkedRange(editor);
    if (!range) {
        return;
    }
    EditStep step;
    for (int row = range->top; row <= range->bottom; ++row) {
        for (int column = range->left; column <= range->right; ++column) {
            const CellPosition cell = MapCellOf(editor, {column, row});
            // Only cells holding a conflict are touched, and storing the chosen side resolves the
            // conflict even when the code stays the same.
            if (const CellConflict* conflict = editor.conflicts.At(cell)) {
                StoreInView(editor, view, {column, row}, SideOf(*conflict, side), step);
            }
        }
    }
    // With no conflicts in the range, nothing is recorded or repainted.
    if (step.Empty()) {
        return;
    }
    if (editor.mode == EDIT_CELL) {
        ShowMarkedCell(editor, view);
    } else {
        ShowRange(editor, view);
    }
    EndEdit(editor, view, std::move(step));
}

void ClearMap(Editor& editor, EditorView& view) {
    // The map is replaced by a value-initialised MapCodes and the view goes back to its starting
    // origin.
    ReplaceMap(editor, MapCodes{});
    ResetViewOrigin(editor, view);
}
