// Put, fill, copy and paste on the marked cell or range of the main view,
// undo and redo of them, and the emptying of the whole map.
#pragma once

#include "core/editor.h"
#include "core/editor_view.h"

void PutCurrentPart(Editor& editor, EditorView& view);
void FillSelection(Editor& editor, EditorView& view);
void CopySelection(Editor& editor);
void PasteClipboard(Editor& editor, EditorView& view);

// Puts back, or puts again, exactly the cells of one step of the history;
// nothing happens when there is no step to take.
void UndoEdit(Editor& editor, EditorView& view);
void RedoEdit(Editor& editor, EditorView& view);

// Empties the map, with nothing to undo, and puts the view back on the map's bottom-left corner.
void ClearMap(Editor& editor, EditorView& view);
