// What the main view's mark shows: the marked cell's frame, the dragged
// range's frame, and the mark dropped. Below the mouse's state machine, the
// edit commands and the scrolling, which all show or drop the mark.
#pragma once

#include "core/editor.h"
#include "core/editor_view.h"

// The view with the marked cell's frame, which makes Fill, Copy and Paste available.
void ShowMarkedCell(const Editor& editor, EditorView& view);

// The view with the range's frame.
void ShowRange(const Editor& editor, EditorView& view);

// Drops the mark without repainting; the caller's next repaint wipes the frame.
void ClearSelection(Editor& editor, EditorView& view);
