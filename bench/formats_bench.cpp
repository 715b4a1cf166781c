// Speed of the file operations on a full map: every cell set, all 70 codes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/map_grid.h"
#include "formats/editor_files.h"
#include "tests/support/recording_file_warning.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder as the current one, holding a template, with a full map.
class FormatsBench : public benchmark::Fixture {
  public:
    void SetUp(const benchmark::State&) override {
        folder = MakeTestFolder();
        previous = fs::current_path();
        fs::current_path(folder);
        WriteBytes("pelio.kvt", "<HTML>\n<BODY>\ninsert_map_data\n</BODY>\n</HTML>\n");
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row < MAP_ROWS; ++row) {
                MapCell(column, row) = (column + 7 * row) % TILE_CODE_COUNT;
            }
        }
        RecordedFileWarnings.clear();
    }

    void TearDown(const benchmark::State&) override {
        fs::current_path(previous);
        RemoveTestFolder(folder);
    }

  protected:
    static void CheckNoWarning(benchmark::State& state) {
        if (!RecordedFileWarnings.empty()) {
            state.SkipWithError("a file operation warned");
        }
    }

    fs::path folder;
    fs::path previous;
};

BENCHMARK_F(FormatsBench, SaveMapDocument)(benchmark::State& state) {
    SetWorkPath("map.kvd");
    for (auto _ : state) {
        SaveMapDocument();
    }
    CheckNoWarning(state);
}

BENCHMARK_F(FormatsBench, LoadMapDocument)(benchmark::State& state) {
    SetWorkPath("map.kvd");
    SaveMapDocument();
    for (auto _ : state) {
        LoadMapDocument();
    }
    CheckNoWarning(state);
}

BENCHMARK_F(FormatsBench, ExportPage)(benchmark::State& state) {
    for (auto _ : state) {
        ExportPage();
    }
    CheckNoWarning(state);
}

BENCHMARK_F(FormatsBench, ImportPage)(benchmark::State& state) {
    ExportPage();
    SetWorkPath("game.html");
    for (auto _ : state) {
        ImportPage();
    }
    CheckNoWarning(state);
}

}  // namespace
