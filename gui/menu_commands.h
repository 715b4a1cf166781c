// The commands of the main menu.
#pragma once

#include "gui/editor_session.h"

// Runs the command with that id; an id that is not a menu command does nothing.
void HandleMenuCommand(EditorSession& session, int id);
