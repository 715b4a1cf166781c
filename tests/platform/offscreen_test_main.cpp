// One application per process, on Qt's headless platform, with message boxes
// and file dialogs answered from the tests' script.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/file_dialog_script.h"
#include "platform/message_box_script.h"

// Qt's font database leaves fontconfig's caches allocated at exit; that is
// the system library's, not ours, and hides nothing of our own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    StartPlatform();
    StartMessageBoxScript();
    StartFileDialogScript();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
