// Each format test starts from an empty map, no warnings, and a fresh current
// folder, where the export finds its fixed names. The editor's operations run
// on the test's own map and file, named by its system name, and their
// warnings are kept in order.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/map_grid.h"
#include "formats/editor_files.h"
#include "formats/page_export.h"
#include "tests/support/test_files.h"

class FormatsTest : public ::testing::Test {
  protected:
    void SetUp() override {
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

    // The file of that name in the test folder is the one the operations use.
    void UsePath(const std::string& name) { path = (folder / name).string(); }

    bool SaveMapDocument() { return Took(::SaveMapDocument(File(), map)); }
    bool LoadMapDocument() { return TookMap(::LoadMapDocument(File())); }
    bool ImportPage() { return TookMap(::ImportPage(File())); }
    // In the current folder, as the editor's fixed names.
    bool ExportPage() {
        return Took(::ExportPage(map, FilePath{TEMPLATE_NAME}, FilePath{PAGE_NAME}));
    }

    MapFile File() const { return FilePath{path}; }

    TileCode& Cell(int column, int row) { return MapCell(map, column, row); }

    // The map of the fixture map_all_codes.kvd: every row holds all 70 codes.
    static TileCode PatternCode(int column, int row) {
        return (column + 7 * row) % TILE_CODE_COUNT;
    }

    void FillPattern() {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                Cell(column, row) = PatternCode(column, row);
            }
        }
    }

    using Warnings = std::vector<FileWarning>;

    std::filesystem::path folder;
    std::filesystem::path previousFolder;
    std::string path;
    MapCodes map{};
    Warnings warnings;

  private:
    bool Took(const EditorFileResult& result) {
        if (!result.Done()) {
            warnings.emplace_back(result.warning);
        }
        return result.Done();
    }

    bool TookMap(const EditorMapRead& read) {
        if (read.Done()) {
            map = read.map;
        }
        return Took(read);
    }
};
