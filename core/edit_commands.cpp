// The Edit menu's commands and the put of a click, on the map at the view origin.
#include "core/edit_commands.h"

#include "core/selection.h"
#include "core/view_scrolling.h"

namespace {

// The overview draws its frame of the view over the view's outer ring; a cell
// there is left alone so that the frame stays whole.
bool InsideOverviewRing(int viewColumn, int viewRow) {
    return viewColumn >= 1 && viewColumn <= VIEW_COLUMNS - 2 && viewRow >= 1 &&
           viewRow <= VIEW_ROWS - 2;
}

void StoreInView(Editor& editor, EditorView& view, CellPosition viewCell, TileCode code) {
    const CellPosition cell{editor.origin.column + viewCell.column,
                            editor.origin.row + viewCell.row};
    MapCell(editor.map, cell.column, cell.row) = code;
    if (InsideOverviewRing(viewCell.column, viewCell.row)) {
        view.MapCellChanged(editor, cell);
    }
}

}  // namespace

void PutCurrentPart(Editor& editor, EditorView& view) {
    const CellPosition cell{editor.origin.column + editor.cursor.column,
                            editor.origin.row + editor.cursor.row};
    MapCell(editor.map, cell.column, cell.row) = CurrentPartCode(editor);
    ShowMarkedCell(editor, view);
    if (InsideOverviewRing(editor.cursor.column, editor.cursor.row)) {
        view.MapCellChanged(editor, cell);
    }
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
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column) {
            StoreInView(editor, view, {column, row}, code);
        }
    }
    view.ViewCellsChanged(editor);
    view.RangeFrameShown(editor);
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
    for (int i = 0; i < clipboard.height; ++i) {
        for (int j = 0; j < clipboard.width; ++j) {
            const int column = editor.origin.column + anchor.column + j;
            const int row = editor.origin.row + anchor.row + i;
            if (column < MAP_COLUMNS && row < MAP_ROWS) {
                MapCell(editor.map, column, row) =
                    clipboard.cells[static_cast<std::size_t>(j * CLIPBOARD_COLUMN_STRIDE + i)];
            }
        }
    }
    if (editor.mode == EDIT_CELL) {
        ShowMarkedCell(editor, view);
    } else {
        view.ViewCellsChanged(editor);
        view.RangeFrameShown(editor);
    }
    view.MapChanged(editor);
}

void ClearMap(Editor& editor, EditorView& view) {
    editor.map.fill(0);
    ResetViewOrigin(editor, view);
}
