// Shortcuts on the QAction of a menu item.
#include "gui/menu_shortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QList>

#include "gui/platform_internal.h"

// When the window has no record, or has no menu item for commandId, nothing changes; otherwise
// setShortcuts replaces the item's whole list, so an empty keys list clears its shortcuts.
void SetMenuShortcuts(WindowHandle window, int commandId, std::initializer_list<const char*> keys) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return;
    }
    const auto found = record->menuItems.find(commandId);
    if (found == record->menuItems.end()) {
        return;
    }
    QList<QKeySequence> sequences;
    for (const char* key : keys) {
        sequences.push_back(QKeySequence(QString::fromLatin1(key)));
    }
    found->second->setShortcuts(sequences);
}
