// Makes the user guide's pictures from the real windows: the editor is
// started in the current folder (a copy of the samples), worked with real
// mouse input and menu commands, and each window is saved as a PNG file in
// the folder given. Run it through scripts/make-guide-pictures.sh.
#include <cstdio>
#include <optional>
#include <string>

#include "files/file_io.h"
#include "gui/application.h"
#include "gui/main_window.h"
#include "gui/overview_window.h"
#include "gui/parts_window.h"
#include "gui/testing/file_dialog_script.h"
#include "gui/testing/screen_pictures.h"
#include "gui/testing/test_input.h"
#include "gui/testing/window_reading.h"
#include "res/command_ids.h"

namespace {

bool Save(const std::string& folder, const char* name, const std::optional<std::string>& png) {
    const std::string path = folder + "/" + name;
    if (!png || png->empty() || !WriteFileWhole({path, PathKind::NativeBytes}, *png).Succeeded()) {
        std::fprintf(stderr, "guide_pictures: %s: cannot make or write the picture\n",
                     path.c_str());
        return false;
    }
    return true;
}

void Click(QWidget* window, int x, int y) {
    SendMouseInput(window, MouseInput::LeftPress, x, y);
    SendMouseInput(window, MouseInput::LeftRelease, x, y);
}

// The centre of a 32-pixel cell or tile.
int Centre(int cell) {
    return 32 * cell + 16;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: guide_pictures FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const EditorApplication application;
    StartFileDialogScript();
    EditorSession session;
    if (!CreateMainWindow(session)) {
        return 1;
    }
    ProcessQueuedEvents();

    // The sample level, opened as a user opens it.
    QueueFileDialogChoice("sample.kvd");
    ChooseMenuItem(session.windows.main, IDM_OPEN);

    // The brick part chosen in the palette, and a range marked in the view.
    ChooseMenuItem(session.windows.main, IDM_PARTS_WINDOW);
    Click(session.windows.parts, Centre(3), Centre(0));
    SendMouseInput(session.windows.main, MouseInput::LeftPress, Centre(9), Centre(2));
    SendMouseInput(session.windows.main, MouseInput::Move, Centre(13), Centre(4));
    SendMouseInput(session.windows.main, MouseInput::LeftRelease, Centre(13), Centre(4));
    ProcessQueuedEvents();
    bool saved = Save(folder, "main-window.png", WindowPicturePng(session.windows.main));
    saved = Save(folder, "parts-palette.png", WindowPicturePng(session.windows.parts)) && saved;

    // The overview, pressed where the view is to go.
    ChooseMenuItem(session.windows.main, IDM_OVERVIEW_WINDOW);
    Click(session.windows.overview, 200, 70);
    ProcessQueuedEvents();
    saved = Save(folder, "overview.png", WindowPicturePng(session.windows.overview)) && saved;

    // The question before an export, shown for real and answered No.
    std::string question;
    TakePictureOfNextMessageBox(&question);
    ChooseMenuItem(session.windows.main, IDM_EXPORT_PAGE);
    saved = Save(folder, "question.png", question) && saved;

    // A put, then New: the question about the unsaved change, shown for real
    // and closed as Cancel, which keeps the map.
    Click(session.windows.main, Centre(4), Centre(6));
    std::string saveQuestion;
    TakePictureOfNextMessageBox(&saveQuestion);
    ChooseMenuItem(session.windows.main, IDM_NEW);
    saved = Save(folder, "save-question.png", saveQuestion) && saved;
    return saved ? 0 : 1;
}
