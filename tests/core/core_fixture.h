// A fresh Editor for each test, and the view that records what it reports.
#pragma once

#include <gtest/gtest.h>

#include "core/editor.h"
#include "tests/support/recording_view.h"

class CoreTest : public ::testing::Test {
  protected:
    Editor editor;
    RecordingView view;

    void Reset() {
        editor = Editor{};
        view.calls.clear();
    }

    TileCode& Cell(int column, int row) { return MapCell(editor.map, column, row); }

    using Requests = std::vector<std::string>;
};
