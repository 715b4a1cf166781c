// Keyboard shortcuts of menu items, which choose the item as a click does
// while it is enabled.
#pragma once

#include <initializer_list>

#include "gui/window.h"

// Each key is written as "Ctrl+Z", "Ctrl+Shift+Z"; the first is shown in the menu.
void SetMenuShortcuts(WindowHandle window, int commandId, std::initializer_list<const char*> keys);
