// How scroll-bar requests and jumps from the overview move the main view.
#pragma once

#include "core/editor.h"
#include "core/editor_view.h"

// Scroll-bar request codes, as the window layer reports them.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINELEFT = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_LINERIGHT = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGELEFT = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_PAGERIGHT = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_LEFT = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_RIGHT = 7;
inline constexpr int SB_ENDSCROLL = 8;

inline constexpr int PAGE_STEP_COLUMNS = 10;
inline constexpr int PAGE_STEP_ROWS = 5;

// Both return false, changing nothing, for codes other than line, page and thumb.
bool HandleHorizontalScroll(Editor& editor, EditorView& view, int code, int thumbPosition);
bool HandleVerticalScroll(Editor& editor, EditorView& view, int code, int thumbPosition);

// The wheel over the main view or its bars: each notch is a line request of
// the bar it turns, rows (up for notches above 0) or, across, columns (left).
void HandleViewWheel(Editor& editor, EditorView& view, int notches, bool across);

// Moves the view to an origin already clamped to 0-162 and 0-20; runs every
// step even when the origin does not change.
void JumpViewTo(Editor& editor, EditorView& view, CellPosition origin);

// Puts the view, and both scroll bars with it, back on the map's bottom-left
// corner; the map is left as it is.
void ResetViewOrigin(Editor& editor, EditorView& view);
