// The editor's main window made afresh for each test, started in a folder that
// holds a tile sheet, and closed again with its tool windows afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/application.h"
#include "platform/testing/message_box_script.h"
#include "platform/testing/test_input.h"
#include "tests/support/test_files.h"
#include "tests/win/bmp_file.h"
#include "win/main_window.h"
#include "win/overview_window.h"
#include "win/parts_window.h"
#include "win/tile_sheet.h"

// Every pixel of this sheet differs from every other, so a tile or swatch shown
// in the wrong place or from the wrong place cannot pass.
inline constexpr BmpShape SHEET{.bitCount = 24, .width = SHEET_WIDTH, .height = SHEET_HEIGHT};

class EditorWindowTest : public ::testing::Test {
  protected:
    EditorSession session;

    static void SetUpTestSuite() {
        static const std::string folder = TemporaryFolder();
        WriteBytes(folder + "/pt_edit.bmp", BuildBmp(SHEET));
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }

    void SetUp() override {
        TakeAskedMessageBoxes();
        ASSERT_TRUE(CreateMainWindow(session));
    }

    // A left click in the middle of the view's cell, which puts the chosen part there.
    static void ClickViewCell(int column, int row) {
        for (const MouseInput input : {MouseInput::LeftPress, MouseInput::LeftRelease}) {
            SendMouseInput(Session().windows.main, input, column * TILE_SIZE + TILE_SIZE / 2,
                           row * TILE_SIZE + TILE_SIZE / 2);
        }
    }

    void TearDown() override {
        ClickCloseBox(Session().windows.parts);
        ClickCloseBox(Session().windows.overview);
        if (AppWindowExists(Session().windows.main)) {
            DestroyAppWindow(Session().windows.main);
            RunMessageLoop();  // takes the quit that the window's end posted
        }
    }
};
