// Put, fill, copy and paste on the marked cell or range of the main view, and
// the emptying of the whole map.
#pragma once

#include "core/editor.h"
#include "core/editor_view.h"

void PutCurrentPart(Editor& editor, EditorView& view);
void FillSelection(Editor& editor, EditorView& view);
void CopySelection(Editor& editor);
void PasteClipboard(Editor& editor, EditorView& view);

// Empties the map and puts the view back on the map's bottom-left corner.
void ClearMap(Editor& editor, EditorView& view);
