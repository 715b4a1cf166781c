// The main window's menu bar: a QAction for each item of the menu template,
// with its access letter and its keyboard shortcuts, grayed as the template
// says at the start; and its menus' access letters in the other windows.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "res/menu_template.h"

struct MenuBarItems {
    std::map<int, QPointer<QAction>> byCommand;
    // The items and separators shown only while the map holds conflicts,
    // hidden at the start.
    std::vector<QPointer<QAction>> whileConflicts;
};

// Each item's QAction carries its command id as its data; choosing an
// enabled one calls chosen with it, and a grayed one cannot be chosen.
MenuBarItems BuildMenuBar(QMenuBar& bar, const MenuTemplate& menu,
                          const std::function<void(int)>& chosen);

// Alt and a menu's access letter, typed while window (another of the
// editor's windows) is the active one, open that menu of bar as they do in
// bar's own window; the item's letter then chooses the item. They do nothing
// while open says no (a question blocks bar's window) and once bar is hidden
// or gone.
void ReachMenusFrom(QWidget& window, QMenuBar& bar, const std::function<bool()>& open);
