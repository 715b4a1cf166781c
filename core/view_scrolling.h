// How scroll-bar requests and jumps from the overview move the main view.
#pragma once

#include "core/editor.h"
#include "core/editor_view.h"
#include "core/scroll_step.h"

inline constexpr int PAGE_STEP_COLUMNS = 10;
inline constexpr int PAGE_STEP_ROWS = 5;

// Both return false, changing nothing, for steps other than line, page and thumb.
bool HandleHorizontalScroll(Editor& editor, EditorView& view, ScrollStep step, int thumbPosition);
bool HandleVerticalScroll(Editor& editor, EditorView& view, ScrollStep step, int thumbPosition);

// The wheel over the main view or its bars: each notch is a line request of
// the bar it turns, rows (up for notches above 0) or, across, columns (left).
void HandleViewWheel(Editor& editor, EditorView& view, int notches, bool across);

// Moves the view to an origin already clamped to 0-162 and 0-20; runs every
// step even when the origin does not change.
void JumpViewTo(Editor& editor, EditorView& view, CellPosition origin);

// Puts the view, and both scroll bars with it, back on the map's bottom-left
// corner; the map is left as it is.
void ResetViewOrigin(Editor& editor, EditorView& view);
