// One application per process, on Qt's headless platform, with message boxes
// and file dialogs answered from the tests' script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/application.h"
#include "platform/file_dialog_script.h"
#include "platform/message_box_script.h"

// Qt's font database leaves fontconfig's caches allocated at exit; that is
// the system library's, not ours, and hides nothing of our own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

// The headless screen is 800 x 800 unless told otherwise, and the pointer
// finds no window beyond the screen: the tool windows beside and under the
// main window need a screen the size of a desktop's. Frames stay on, so that
// a window's outer rectangle differs from its client area as on a desktop.
constexpr std::string_view SCREEN_CONFIGURATION =
    R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 1024}]})";

// Qt reads the configuration while the platform starts; the file goes then.
void StartPlatformOnLargeScreen() {
    std::string path = (std::filesystem::temp_directory_path() / "kvd_screen_XXXXXX.json").string();
    const int file = mkstemps(path.data(), 5);
    if (file < 0 || write(file, SCREEN_CONFIGURATION.data(), SCREEN_CONFIGURATION.size()) !=
                        static_cast<ssize_t>(SCREEN_CONFIGURATION.size())) {
        std::perror("screen configuration");
        std::exit(1);
    }
    close(file);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1);
    StartPlatform();
    unlink(path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    StartPlatformOnLargeScreen();
    StartMessageBoxScript();
    StartFileDialogScript();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
