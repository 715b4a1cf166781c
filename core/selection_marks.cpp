// Showing and dropping the main view's mark.
#include "core/selection_marks.h"

// The cells are repainted before the frame is shown, so the range frame ends up drawn over them.
void ShowRange(const Editor& editor, EditorView& view) {
    view.ViewCellsChanged(editor);
    view.RangeFrameShown(editor);
}

// Same order as ShowRange; the edit commands become available only after the cell frame is shown.
void ShowMarkedCell(const Editor& editor, EditorView& view) {
    view.ViewCellsChanged(editor);
    view.CellFrameShown(editor);
    view.EditCommandsAvailable(true);
}

void ClearSelection(Editor& editor, EditorView& view) {
    editor.mode = EDIT_NONE;
    view.EditCommandsAvailable(false);
}
