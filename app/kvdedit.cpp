// kvdedit, the map editor.
#include "platform/application.h"
#include "win/main_window.h"

int main() {
    StartPlatform();
    EditorSession session;
    return RunEditor(session);
}
