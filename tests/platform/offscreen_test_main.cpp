// One application per process, on Qt's headless platform, with message boxes
// answered from the tests' script.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/message_box_script.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    StartPlatform();
    StartMessageBoxScript();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
