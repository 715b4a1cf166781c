// What the windows show of the map's state beside its cells: the caption's
// mark of unsaved changes and the undo and redo items.
#pragma once

#include "gui/editor_session.h"

void ShowEditState(EditorSession& session);
