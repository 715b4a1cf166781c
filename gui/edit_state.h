// What the windows show of the map's state beside its cells: the caption's
// mark of unsaved changes, the undo and redo items, and the recovery copy
// that follows the changes.
#pragma once

#include "gui/editor_session.h"

void ShowEditState(EditorSession& session);
