// Each format test starts from an empty map, no warnings, and a fresh current
// folder, where the export finds its fixed names.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/map_grid.h"
#include "formats/editor_files.h"
#include "tests/support/recording_file_warning.h"
#include "tests/support/test_files.h"

class FormatsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RecordedFileWarnings.clear();
        MapGrid.fill(0);
        folder = MakeTestFolder();
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }

    void TearDown() override {
        std::filesystem::current_path(previousFolder);
        RemoveTestFolder(folder);
    }

    static std::string Fixture(const char* name) {
        return ReadBytes(std::filesystem::path(KVD_FIXTURES_DIR) / name);
    }

    // WorkPath := the file of that name in the test folder.
    void SetWorkPath(const std::string& name) const {
        const std::string path = (folder / name).string();
        ASSERT_LT(path.size(), sizeof WorkPath);
        std::memset(WorkPath, 0, sizeof WorkPath);
        std::memcpy(WorkPath, path.data(), path.size());
    }

    // The map of the fixture map_all_codes.kvd: every row holds all 70 codes.
    static TileCode PatternCode(int column, int row) {
        return (column + 7 * row) % TILE_CODE_COUNT;
    }

    static void FillPattern() {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                MapCell(column, row) = PatternCode(column, row);
            }
        }
    }

    using Warnings = std::vector<std::string>;

    std::filesystem::path folder;
    std::filesystem::path previousFolder;
};
