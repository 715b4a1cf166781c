// Peak resident size of the editor with both tool windows open, on Qt's
// headless platform: prints it in kilobytes. bare_qt_window prints the same
// for Qt alone, and the difference is the editor's own memory.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/peak_resident.h"
#include "gui/application.h"
#include "gui/main_window.h"
#include "gui/testing/message_box_script.h"
#include "gui/testing/test_input.h"
#include "gui/testing/window_reading.h"
#include "picture/tile_sheet.h"
#include "res/command_ids.h"
#include "tests/support/bmp_file.h"
#include "tests/support/test_files.h"

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const EditorApplication application;
    StartMessageBoxScript();
    EditorSession session;
    const std::string folder = TemporaryFolder();
    WriteBytes(folder + "/pt_edit.bmp",
               BuildBmp({.bitCount = 24, .width = SHEET_WIDTH, .height = SHEET_HEIGHT}));
    if (chdir(folder.c_str()) != 0 || !CreateMainWindow(session)) {
        return 1;
    }
    for (const int command : {IDM_PARTS_WINDOW, IDM_OVERVIEW_WINDOW}) {
        ChooseMenuItem(session.windows.main, command);
    }
    ProcessQueuedEvents();  // every window exposed and painted
    std::printf("%ld\n", PeakResidentKilobytes());
    return 0;
}
