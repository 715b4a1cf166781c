// Puts every piece of core state back to its start-up values before a test.
#pragma once

#include <gtest/gtest.h>

#include "core/map_grid.h"
#include "core/selection.h"
#include "core/window_requests.h"
#include "tests/support/recording_requests.h"

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetRecording();
        ClearMap();
        InitEditingState();
        CellCursor = {0, 0};
        RangeEnd = {0, 0};
        RecordedRequests.clear();
    }

    // The centre of a view cell, in client pixels of the main window.
    static int PixelOf(int cell) { return cell * TILE_SIZE + TILE_SIZE / 2; }

    using Requests = std::vector<std::string>;
};
