// The conflicts window: each cell a merge left in conflict, as "列 12 行 3"
// with its base, ours and theirs parts drawn from the tile sheet, and how
// many remain. A click on a row marks that cell in the main view, so that
// the Edit menu's sides apply to it.
#pragma once

#include <functional>

#include "core/map_grid.h"
#include "gui/editor_session.h"

// Marks a map cell in the main view, bringing it into the view first.
using MarkCell = std::function<void(CellPosition)>;

// Grays the window's menu item, then opens it with its left edge on the main
// window's right edge and its top on the main window's bottom edge, clear of
// the palette and the overview. Closing it enables the item again.
void OpenConflictsWindow(EditorSession& session, MarkCell markCell);

// The open window's rows and count as the map's conflicts stand now; nothing
// while it is closed.
void ShowConflictList(EditorSession& session);
