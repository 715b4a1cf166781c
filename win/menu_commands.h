// The commands of the main menu.
#pragma once

// Runs the command with that id and returns true; false for an id it does
// not run, which then gets the default handling. So far it runs Exit, Fill,
// Copy and Paste.
bool HandleMenuCommand(int id);
