// Menu bars built from a menu template; items are grayed and enabled by
// command id. Texts are code page 932 with "&" before the access letter.
#pragma once

#include <span>

#include "platform/window.h"

struct MenuItemTemplate {
    const char* text;  // nullptr: a separator
    int commandId;
    bool grayed;
};

struct MenuPopupTemplate {
    const char* text;
    std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
    std::span<const MenuPopupTemplate> popups;
};

// Choosing an enabled item sends Command with its id; a grayed item cannot be chosen.
void SetMenuCommandEnabled(WindowHandle window, int commandId, bool enabled);
bool MenuCommandEnabled(WindowHandle window, int commandId);
