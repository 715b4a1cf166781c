// Each format test starts from an empty map, no warnings, and a fresh current
// folder, where the export finds its fixed names. The editor's operations run
// on the test's own map and file, with a converter of names that takes ASCII
// alone, and their warnings are kept in order.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/map_grid.h"
#include "formats/editor_files.h"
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

    // The editor's converter belongs to the window layer. An ASCII name is the
    // same in code page 932 and natively; any other is refused here as one the
    // editor's converter cannot convert, which files/ then refuses to use.
    static std::string NativeNameOfAscii(std::string_view path) {
        for (const char c : path) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                return {};
            }
        }
        return std::string(path);
    }

    bool SaveMapDocument() { return Took(::SaveMapDocument(path, map, NativeNameOfAscii)); }
    bool LoadMapDocument() { return TookMap(::LoadMapDocument(path, NativeNameOfAscii)); }
    bool ImportPage() { return TookMap(::ImportPage(path, NativeNameOfAscii)); }
    bool ExportPage() { return Took(::ExportPage(map, "", NativeNameOfAscii)); }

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
