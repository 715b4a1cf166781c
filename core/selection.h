// The selection of the main view: a marked cell or a dragged range of view
// cells, driven by the left mouse button; and the overview's mouse, which
// shares the button's state. The window layer turns pixels into cells.
#pragma once

#include <optional>

#include "core/editor.h"
#include "core/editor_view.h"

// A press, move or release in the main view, given the view cell under the
// pointer (none off the view's cells).
void HandleViewButtonDown(Editor& editor, EditorView& view, std::optional<CellPosition> cell);
void HandleViewMouseMove(Editor& editor, EditorView& view, std::optional<CellPosition> cell);
void HandleViewButtonUp(Editor& editor, EditorView& view);

// A right press in the main view makes the part in the cell under it (none
// off the view's cells) the current part; it puts nothing and leaves the mark
// and the left button's drag as they are.
void HandleViewRightButtonDown(Editor& editor, EditorView& view, std::optional<CellPosition> cell);

// Marks a map cell, as a press would without putting anything: the view
// moves first, as from the overview, when the cell is not in it.
void MarkMapCell(Editor& editor, EditorView& view, CellPosition cell);

// The overview's mouse, given the map cell under the pointer. A press jumps
// the view so that the cell shows at view column 8, row 4, as near as the
// map's edges allow; a move while the button is held jumps again whenever that
// changes the origin; the release ends the drag. Since the held button is
// shared, a drag begun in either window goes on in the other.
void HandleOverviewButtonDown(Editor& editor, EditorView& view, CellPosition cell);
void HandleOverviewMouseMove(Editor& editor, EditorView& view, CellPosition cell);
void HandleOverviewButtonUp(Editor& editor);
