// The shape of a menu bar as data: popups of items, each with its text (code
// page 932, "&" before the access letter) and command id.
#pragma once

#include <span>

struct MenuItemTemplate {
    const char* text;  // nullptr: a separator
    int commandId;
    bool grayed;
    // Shown only while the map holds a merge's conflicts, so that a map
    // without them shows the menu as it always was.
    bool whileConflicts = false;
};

struct MenuPopupTemplate {
    const char* text;
    std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
    std::span<const MenuPopupTemplate> popups;
};
