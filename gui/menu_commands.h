// The commands of the main menu.
#pragma once

#include "gui/editor_session.h"

// Runs the command with that id and returns true, whatever the command then
// did; false for an id that is not a menu command, which then gets the
// default handling.
bool HandleMenuCommand(EditorSession& session, int id);
