// kvdedit, the map editor.
#include "platform/application.h"
#include "win/main_window.h"

int main() {
    StartPlatform();
    return RunEditor();
}
