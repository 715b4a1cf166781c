// The commands of the main menu.
#pragma once

// Runs the command with that id and returns true; false for an id it does
// not run, which then gets the default handling. So far it runs Exit, Fill,
// Copy, Paste and the openers of the two tool windows.
bool HandleMenuCommand(int id);
