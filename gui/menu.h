// Menu bars built from a menu template; items are grayed and enabled by
// command id. Texts are code page 932 with "&" before the access letter.
#pragma once

#include "gui/window.h"
#include "res/menu_template.h"

// Choosing an enabled item sends Command with its id; a grayed item cannot be chosen.
void SetMenuCommandEnabled(WindowHandle window, int commandId, bool enabled);
bool MenuCommandEnabled(WindowHandle window, int commandId);
