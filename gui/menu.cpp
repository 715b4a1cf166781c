/*
 * Builds a window's menu bar from a menu template, and grays or enables its items by command id.
 * Each item's action is kept in the window record's menuItems under its command id, and when
 * triggered it delivers a Command message to the window. The lookups go through that map, so an
 * unknown window or id is ignored when enabling and reads as disabled. Two items with one id leave
 * only the later in the map.
 */
#include "gui/menu.h"

#include <QMenu>
#include <QMenuBar>

#include "gui/platform_internal.h"

void BuildMenuBar(WindowHandle window, WindowRecord& record, const MenuTemplate& menu) {
    QMenuBar* bar = record.frame->menuBar();
    // Inside the window on every desktop, so that the client area lies where we put it.
    bar->setNativeMenuBar(false);
    for (const MenuPopupTemplate& popup : menu.popups) {
        QMenu* items = bar->addMenu(ScreenText(popup.text));
        for (const MenuItemTemplate& item : popup.items) {
            if (item.text == nullptr) {
                items->addSeparator();
                continue;
            }
            QAction* action = items->addAction(ScreenText(item.text));
            action->setEnabled(!item.grayed);
            const int commandId = item.commandId;
            // The handle is captured by value, so the message goes to that window, and the
            // connection ends with record.frame.
            QObject::connect(action, &QAction::triggered, record.frame, [window, commandId] {
                DeliverMessage(window, {.kind = MessageKind::Command, .commandId = commandId});
            });
            record.menuItems[commandId] = action;
        }
    }
}

namespace {

QAction* FindMenuItem(WindowHandle window, int commandId) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return nullptr;
    }
    const auto found = record->menuItems.find(commandId);
    return found == record->menuItems.end() ? nullptr : found->second;
}

}  // namespace

void SetMenuCommandEnabled(WindowHandle window, int commandId, bool enabled) {
    if (QAction* action = FindMenuItem(window, commandId)) {
        action->setEnabled(enabled);
    }
}

bool MenuCommandEnabled(WindowHandle window, int commandId) {
    const QAction* action = FindMenuItem(window, commandId);
    return action != nullptr && action->isEnabled();
}
