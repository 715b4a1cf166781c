// What follows from an Editor's state without changing it.
#include "core/editor.h"

#include <algorithm>

// Ten columns to a sheet row: row 2, column 3 gives code 23, and PartOfCode splits it back.
TileCode PartCode(PartChoice part) {
    return part.row * 10 + part.column;
}

TileCode CurrentPartCode(const Editor& editor) {
    return PartCode(editor.part);
}

// Cursor (5,7) and range end (2,3) give left 2, top 3, right 5, bottom 7.
CellRange NormalisedRange(const Editor& editor) {
    const CellPosition a = editor.cursor;
    const CellPosition b = editor.rangeEnd;
    return {std::min(a.column, b.column), std::min(a.row, b.row), std::max(a.column, b.column),
            std::max(a.row, b.row)};
}

std::optional<CellRange> MarkedRange(const Editor& editor) {
    // A lone cell is a one-by-one range; EDIT_NONE and EDIT_DRAGGING fall through to nothing.
    if (editor.mode == EDIT_CELL) {
        const CellPosition c = editor.cursor;
        return CellRange{c.column, c.row, c.column, c.row};
    }
    if (editor.mode == EDIT_RANGE) {
        return NormalisedRange(editor);
    }
    return std::nullopt;
}

CellPosition MapCellOf(const Editor& editor, CellPosition viewCell) {
    return {editor.origin.column + viewCell.column, editor.origin.row + viewCell.row};
}

bool ConflictsMarked(const Editor& editor) {
    const std::optional<CellRange> range = MarkedRange(editor);
    // The empty test spares the scan of the marked cells when the map has no conflict; each view
    // cell is turned into a map cell before its lookup.
    if (!range || editor.conflicts.Empty()) {
        return false;
    }
    for (int row = range->top; row <= range->bottom; ++row) {
        for (int column = range->left; column <= range->right; ++column) {
            if (editor.conflicts.At(MapCellOf(editor, {column, row})) != nullptr) {
                return true;
            }
        }
    }
    return false;
}

bool HasUnsavedChanges(const Editor& editor) {
    // Compares all 5400 cells; after MarkMapUnsaved no map can match.
    return editor.map != editor.savedMap;
}

void MarkMapSaved(Editor& editor) {
    editor.savedMap = editor.map;
}

void MarkMapUnsaved(Editor& editor) {
    // No map holds a negative code.
    editor.savedMap.fill(-1);
}

void ReplaceMap(Editor& editor, const MapCodes& codes) {
    editor.map = codes;
    editor.conflicts.Clear();
    editor.history.Clear();
    // Marking saved after the assignment makes the new map the one that counts as unchanged.
    MarkMapSaved(editor);
}

void ReplaceMapWithMerge(Editor& editor, const MapMerge& merge) {
    ReplaceMap(editor, merge.map);
    // ReplaceMap has just emptied the conflicts, so only the merge's remain, in the merge's
    // reading order.
    for (const CellConflict& conflict : merge.conflicts) {
        editor.conflicts.Put(conflict);
    }
}

PartChoice PartOfCode(TileCode code) {
    return {.row = code / 10, .column = code % 10};
}
