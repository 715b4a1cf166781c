// Graying and enabling the main menu's items by command id.
#include "core/window_requests.h"
#include "platform/menu.h"
#include "win/main_window.h"

void SetMenuItemGrayed(int commandId) {
    SetMenuCommandEnabled(MainWindow, commandId, false);
}

void SetMenuItemEnabled(int commandId) {
    SetMenuCommandEnabled(MainWindow, commandId, true);
}
