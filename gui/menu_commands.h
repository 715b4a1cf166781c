// The commands of the main menu.
#pragma once

#include "gui/editor_session.h"

// Runs the command with that id as one user event: each window shows what the
// command drew once, before it returns. An id that is not a menu command does
// nothing.
void HandleMenuCommand(EditorSession& session, int id);
