// One application per process, on Qt's headless platform, with message boxes
// and file dialogs answered from the tests' script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gui/application.h"
#include "gui/testing/file_dialog_script.h"
#include "gui/testing/message_box_script.h"
#include "gui/testing/test_input.h"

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
// The size is in the screen's own pixels, so a screen scaled by a whole
// QT_SCALE_FACTOR gets that many times more of them.
std::string ScreenConfiguration() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    const int scale = factor != nullptr ? std::max(1, std::atoi(factor)) : 1;
    return R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" +
           std::to_string(1280 * scale) + R"(, "height": )" + std::to_string(1024 * scale) + "}]}";
}

// Qt reads the configuration while the application starts; the file goes then.
std::unique_ptr<EditorApplication> StartOnLargeScreen() {
    std::string path = (std::filesystem::temp_directory_path() / "kvd_screen_XXXXXX.json").string();
    const std::string configuration = ScreenConfiguration();
    const int file = mkstemps(path.data(), 5);
    if (file < 0 || write(file, configuration.data(), configuration.size()) !=
                        static_cast<ssize_t>(configuration.size())) {
        std::perror("screen configuration");
        std::exit(1);
    }
    close(file);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1);
    auto application = std::make_unique<EditorApplication>();
    unlink(path.c_str());
    return application;
}

// Each test starts with nothing left by the one before in the same process:
// no queued answer or unseen question, no button held.
class FreshScriptsAndPointer : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        StartMessageBoxScript();
        StartFileDialogScript();
        ResetMouseInput();
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<EditorApplication> application = StartOnLargeScreen();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshScriptsAndPointer);
    return RUN_ALL_TESTS();
}
