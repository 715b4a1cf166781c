// The Edit menu's commands and the put of a click, on the map at the view origin.
#include "core/edit_commands.h"

#include <algorithm>
#include <vector>

#include "core/selection_marks.h"
#include "core/view_scrolling.h"

namespace {

// The overview draws its frame of the view over the view's outer ring; a cell
// there is left alone so that the frame stays whole.
bool InsideOverviewRing(int viewColumn, int viewRow) {
    return viewColumn >= 1 && viewColumn <= VIEW_COLUMNS - 2 && viewRow >= 1 &&
           viewRow <= VIEW_ROWS - 2;
}

// Writes code into a map cell and notes the change when there is one.
void StoreCode(Editor& editor, CellPosition cell, TileCode code, std::vector<CellChange>& step) {
    TileCode& stored = MapCell(editor.map, cell.column, cell.row);
    if (stored != code) {
        step.push_back({cell.column, cell.row, stored, code});
        stored = code;
    }
}

void StoreInView(Editor& editor, EditorView& view, CellPosition viewCell, TileCode code,
                 std::vector<CellChange>& step) {
    const CellPosition cell{editor.origin.column + viewCell.column,
                            editor.origin.row + viewCell.row};
    StoreCode(editor, cell, code, step);
    if (InsideOverviewRing(viewCell.column, viewCell.row)) {
        view.MapCellChanged(editor, cell);
    }
}

void EndEdit(Editor& editor, EditorView& view, std::vector<CellChange> step) {
    editor.history.Record(std::move(step));
    view.MapEdited(editor);
}

bool InView(const Editor& editor, CellPosition cell) {
    return cell.column >= editor.origin.column &&
           cell.column < editor.origin.column + VIEW_COLUMNS && cell.row >= editor.origin.row &&
           cell.row < editor.origin.row + VIEW_ROWS;
}

// Writes one side of a step back into the map and shows it: the view moves
// only when none of the step's cells is in it.
void ApplyStep(Editor& editor, EditorView& view, std::span<const CellChange> step,
               TileCode CellChange::*side) {
    if (step.empty()) {
        return;
    }
    bool anyInView = false;
    for (const CellChange& change : step) {
        MapCell(editor.map, change.column, change.row) = change.*side;
        anyInView = anyInView || InView(editor, {change.column, change.row});
    }
    if (anyInView) {
        view.ViewCellsChanged(editor);
        if (editor.mode == EDIT_CELL) {
            view.CellFrameShown(editor);
        } else if (editor.mode != EDIT_NONE) {
            view.RangeFrameShown(editor);
        }
    } else {
        const CellPosition cell{step.front().column, step.front().row};
        JumpViewTo(editor, view,
                   {std::clamp(cell.column - VIEW_COLUMNS / 2, 0, MAX_ORIGIN_COLUMN),
                    std::clamp(cell.row - VIEW_ROWS / 2, 0, MAX_ORIGIN_ROW)});
    }
    view.MapChanged(editor);
    view.MapEdited(editor);
}

}  // namespace

void PutCurrentPart(Editor& editor, EditorView& view) {
    const CellPosition cell{editor.origin.column + editor.cursor.column,
                            editor.origin.row + editor.cursor.row};
    std::vector<CellChange> step;
    StoreCode(editor, cell, CurrentPartCode(editor), step);
    ShowMarkedCell(editor, view);
    if (InsideOverviewRing(editor.cursor.column, editor.cursor.row)) {
        view.MapCellChanged(editor, cell);
    }
    EndEdit(editor, view, std::move(step));
}

void FillSelection(Editor& editor, EditorView& view) {
    if (editor.mode == EDIT_CELL) {
        PutCurrentPart(editor, view);
        return;
    }
    if (editor.mode != EDIT_RANGE) {
        return;
    }
    const TileCode code = CurrentPartCode(editor);
    const CellRange range = NormalisedRange(editor);
    std::vector<CellChange> step;
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column) {
            StoreInView(editor, view, {column, row}, code, step);
        }
    }
    ShowRange(editor, view);
    EndEdit(editor, view, std::move(step));
}

void CopySelection(Editor& editor) {
    CellRange range{};
    if (editor.mode == EDIT_CELL) {
        const CellPosition c = editor.cursor;
        range = {c.column, c.row, c.column, c.row};
    } else if (editor.mode == EDIT_RANGE) {
        range = NormalisedRange(editor);
    } else {
        return;
    }
    ClipboardBlock& clipboard = editor.clipboard;
    clipboard.width = range.right - range.left + 1;
    clipboard.height = range.bottom - range.top + 1;
    for (int i = 0; i < clipboard.height; ++i) {
        for (int j = 0; j < clipboard.width; ++j) {
            clipboard.cells[static_cast<std::size_t>(j * CLIPBOARD_COLUMN_STRIDE + i)] =
                MapCell(editor.map, editor.origin.column + range.left + j,
                        editor.origin.row + range.top + i);
        }
    }
}

void PasteClipboard(Editor& editor, EditorView& view) {
    CellPosition anchor{};
    if (editor.mode == EDIT_CELL) {
        anchor = editor.cursor;
    } else if (editor.mode == EDIT_RANGE) {
        const CellRange range = NormalisedRange(editor);
        anchor = {range.left, range.top};
    } else {
        return;
    }
    const ClipboardBlock& clipboard = editor.clipboard;
    std::vector<CellChange> step;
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
    view.MapChanged(editor);
    EndEdit(editor, view, std::move(step));
}

void UndoEdit(Editor& editor, EditorView& view) {
    ApplyStep(editor, view, editor.history.Undo(), &CellChange::before);
}

void RedoEdit(Editor& editor, EditorView& view) {
    ApplyStep(editor, view, editor.history.Redo(), &CellChange::after);
}

std::vector<CellConflict> TakeDocumentChanges(Editor& editor, EditorView& view,
                                              const MapCodes& base, const MapCodes& theirs) {
    MapMerge merge = MergeMaps(base, editor.map, theirs);
    const std::vector<CellChange> step = ChangedCells(editor.map, merge.map);
    editor.savedMap = theirs;
    editor.history.Record(step);
    if (step.empty()) {
        view.MapEdited(editor);
    } else {
        ApplyStep(editor, view, step, &CellChange::after);
    }
    return std::move(merge.conflicts);
}

void ClearMap(Editor& editor, EditorView& view) {
    ReplaceMap(editor, MapCodes{});
    ResetViewOrigin(editor, view);
}
