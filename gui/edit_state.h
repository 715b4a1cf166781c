// What the windows show of the map's state beside its cells: the caption's
// mark of unsaved changes, the undo and redo items, and a merge's conflicts:
// the items that choose a side and the conflicts window's list.
#pragma once

#include "gui/editor_session.h"

void ShowEditState(EditorSession& session);

// The items that take a side enabled while the mark holds a conflict.
void ShowConflictChoice(EditorSession& session);
