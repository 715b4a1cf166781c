// The main window's menu bar: a QAction for each item of the menu template,
// with its access letter and its keyboard shortcuts, grayed as the template
// says at the start.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>

#include "res/menu_template.h"

// Each item's QAction carries its command id as its data; choosing an
// enabled one calls chosen with it, and a grayed one cannot be chosen.
// Returns the items by command id.
std::map<int, QPointer<QAction>> BuildMenuBar(QMenuBar& bar, const MenuTemplate& menu,
                                              const std::function<void(int)>& chosen);
