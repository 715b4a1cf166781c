// The editor's main window made afresh for each test, started in a folder that
// holds a tile sheet, and closed again with its tool windows afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "gui/main_window.h"
#include "gui/overview_window.h"
#include "gui/parts_window.h"
#include "gui/testing/file_dialog_script.h"
#include "gui/testing/message_box_script.h"
#include "gui/testing/test_input.h"
#include "gui/testing/window_reading.h"
#include "picture/tile_sheet.h"
#include "tests/support/bmp_file.h"
#include "tests/support/test_files.h"

// Every pixel of this sheet differs from every other, so a tile or swatch shown
// in the wrong place or from the wrong place cannot pass.
inline constexpr BmpShape SHEET{.bitCount = 24, .width = SHEET_WIDTH, .height = SHEET_HEIGHT};

// The session of the test that runs now, for the helpers outside the fixture.
inline EditorSession*& TestedSession() {
    static EditorSession* tested = nullptr;
    return tested;
}

inline EditorSession& Tested() {
    return *TestedSession();
}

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
        TestedSession() = &session;
        ASSERT_TRUE(CreateMainWindow(session));
    }

    // A left click in the middle of the view's cell, which puts the chosen part there.
    static void ClickViewCell(int column, int row) {
        for (const MouseInput input : {MouseInput::LeftPress, MouseInput::LeftRelease}) {
            SendMouseInput(Tested().windows.main, input, column * TILE_SIZE + TILE_SIZE / 2,
                           row * TILE_SIZE + TILE_SIZE / 2);
        }
    }

    void TearDown() override {
        ClickCloseBox(Tested().windows.parts);
        ClickCloseBox(Tested().windows.overview);
        ClickCloseBox(Tested().windows.conflicts);
        EndMainWindow(session);
        ProcessQueuedEvents();  // the windows that went are gone
    }
};

// The editor started in a folder of its own, holding the sheet and whatever
// PrepareFolder writes, which is the current directory while a test runs; the
// tests' own current directory comes back afterwards.
class EditorInOwnFolderTest : public EditorWindowTest {
  protected:
    std::filesystem::path startFolder;
    std::filesystem::path folder;

    virtual void PrepareFolder() {}

    void SetUp() override {
        startFolder = std::filesystem::current_path();
        folder = std::filesystem::canonical(MakeTestFolder());
        WriteBytes(folder / "pt_edit.bmp", BuildBmp(SHEET));
        PrepareFolder();
        std::filesystem::current_path(folder);
        TakeAskedFileDialogs();
        EditorWindowTest::SetUp();
    }

    void TearDown() override {
        EditorWindowTest::TearDown();
        std::filesystem::current_path(startFolder);
        RemoveTestFolder(folder);
    }
};
