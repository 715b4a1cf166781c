// The menu bar's actions from the menu template, the keys of its commands,
// and its access letters in the tool windows.
#include "gui/main_menu.h"

#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <initializer_list>

#include "gui/screen_text.h"
#include "res/command_ids.h"

namespace {

// Keys that choose an item as a click does while it is enabled, written as
// "Ctrl+Z"; the first is shown in the menu. They work in every window of the
// editor, the tool windows too, but not while a question or a dialog blocks it.
struct MenuShortcut {
    int commandId;
    std::initializer_list<const char*> keys;
};
const MenuShortcut SHORTCUTS[] = {
    {IDM_NEW, {"Ctrl+N"}},
    {IDM_OPEN, {"Ctrl+O"}},
    {IDM_SAVE, {"Ctrl+S"}},
    {IDM_COPY, {"Ctrl+C"}},
    {IDM_PASTE, {"Ctrl+V"}},
    {IDM_UNDO, {"Ctrl+Z"}},
    {IDM_REDO, {"Ctrl+Y", "Ctrl+Shift+Z"}},
    {IDM_TAKE_OURS, {"Ctrl+Shift+O"}},
    {IDM_TAKE_THEIRS, {"Ctrl+Shift+T"}},
    {IDM_TAKE_BASE, {"Ctrl+Shift+B"}},
};

void SetShortcuts(QAction& action, int commandId) {
    for (const MenuShortcut& shortcut : SHORTCUTS) {
        if (shortcut.commandId == commandId) {
            QList<QKeySequence> sequences;
            for (const char* key : shortcut.keys) {
                sequences.push_back(QKeySequence(QString::fromLatin1(key)));
            }
            action.setShortcuts(sequences);
            action.setShortcutContext(Qt::ApplicationShortcut);
        }
    }
}

}  // namespace

MenuBarItems BuildMenuBar(QMenuBar& bar, const MenuTemplate& menu,
                          const std::function<void(int)>& chosen) {
    MenuBarItems items;
    // Inside the window on every desktop, so that the client area lies where we put it.
    bar.setNativeMenuBar(false);
    for (const MenuPopupTemplate& popup : menu.popups) {
        QMenu* popupMenu = bar.addMenu(ScreenText(popup.text));
        for (const MenuItemTemplate& item : popup.items) {
            QAction* action = nullptr;
            if (item.text == nullptr) {
                action = popupMenu->addSeparator();
            } else {
                action = popupMenu->addAction(ScreenText(item.text));
                action->setEnabled(!item.grayed);
                const int commandId = item.commandId;
                action->setData(commandId);
                SetShortcuts(*action, commandId);
                QObject::connect(action, &QAction::triggered, &bar,
                                 [chosen, commandId] { chosen(commandId); });
                items.byCommand[commandId] = action;
            }
            if (item.whileConflicts) {
                action->setVisible(false);
                items.whileConflicts.push_back(action);
            }
        }
    }
    return items;
}

void ReachMenusFrom(QWidget& window, QMenuBar& bar, const std::function<bool()>& open) {
    for (QAction* popup : bar.actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(popup->text());
        if (popup->menu() == nullptr || letter.isEmpty()) {
            continue;
        }
        // Only while window is active: in the main window the bar's own
        // letters answer, and a second shortcut there would make both ambiguous.
        auto* reach = new QAction(&window);
        reach->setShortcut(letter);
        reach->setShortcutContext(Qt::WindowShortcut);
        window.addAction(reach);
        QObject::connect(reach, &QAction::triggered, &bar, [&bar, open, popup = QPointer(popup)] {
            if (popup != nullptr && bar.isVisible() && open()) {
                bar.setActiveAction(popup);
            }
        });
    }
}
