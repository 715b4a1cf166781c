// Speed of the file operations on a full map (every cell set, all 70 codes),
// each against reading and splitting the file it reads or writes, in the same
// run: the largest page the old line table held and a 1 MB page for the
// import, the operations' own output for save, load and export, and the
// documents they read for kvdtool's diff and merge.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "core/map_diff.h"
#include "core/map_grid.h"
#include "core/map_merge.h"
#include "files/file_io.h"
#include "formats/editor_files.h"
#include "formats/line_table.h"
#include "formats/map_document.h"
#include "formats/map_files.h"
#include "formats/page_export.h"
#include "tests/support/test_files.h"

namespace {

std::size_t CountLines(std::string_view text) {
    LineWalk lines(text);
    while (lines.Next()) {
    }
    return lines.Number();
}

constexpr char TEMPLATE[] = "<HTML>\n<BODY>\ninsert_map_data\n</BODY>\n</HTML>\n";

// The full map every operation works on.
MapCodes FullMap() {
    MapCodes map{};
    for (int column = 0; column < MAP_COLUMNS; ++column) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            MapCell(map, column, row) = (column + 7 * row) % TILE_CODE_COUNT;
        }
    }
    return map;
}

const MapCodes FULL_MAP = FullMap();

// 2000 lines of 299 characters with the 90 map lines at the end, and a page
// of 1 MB of 200-character lines with the map lines at the end.
std::string LargestPage(const MapCodes& map) {
    const std::string mapLines = PageText("<HTML>\ninsert_map_data\n", map);
    std::string page;
    const int fillerLines = 2000 - 1 - static_cast<int>(CountLines(mapLines));
    for (int i = 0; i < fillerLines; ++i) {
        page += std::string(299, 'x') + "\n";
    }
    return page + mapLines;
}

std::string MegabytePage(const MapCodes& map) {
    std::string page = "<HTML>\n";
    while (page.size() < 1000000) {
        page += std::string(200, 'y') + "\n";
    }
    return page + PageText("insert_map_data\n", map);
}

void ReadAndSplit(benchmark::State& state, std::initializer_list<const char*> names) {
    for (auto _ : state) {
        for (const char* name : names) {
            const FileContent content =
                ReadFileBytes({name, PathKind::NativeBytes}, MAX_TEXT_FILE_BYTES);
            benchmark::DoNotOptimize(CountLines(content.bytes));
        }
    }
}

// Runs one of the editor's operations; a warning spoils the figure.
template <typename Operation>
void EditorOperation(benchmark::State& state, Operation operation) {
    bool warned = false;
    for (auto _ : state) {
        const EditorFileResult result = operation();
        warned = warned || !result.Done();
        benchmark::DoNotOptimize(result);
    }
    if (warned) {
        state.SkipWithError("a file operation warned");
    }
}

void ReadOperation(benchmark::State& state, const char* path, EditorMapRead (*operation)(MapFile)) {
    EditorOperation(state, [&] { return operation(FilePath{path}); });
}

void BM_ReadAndSplitLargestPage(benchmark::State& state) {
    ReadAndSplit(state, {"largest.html"});
}
BENCHMARK(BM_ReadAndSplitLargestPage);

void BM_ImportLargestPage(benchmark::State& state) {
    ReadOperation(state, "largest.html", ImportPage);
}
BENCHMARK(BM_ImportLargestPage);

void BM_ReadAndSplitMegabytePage(benchmark::State& state) {
    ReadAndSplit(state, {"megabyte.html"});
}
BENCHMARK(BM_ReadAndSplitMegabytePage);

void BM_ImportMegabytePage(benchmark::State& state) {
    ReadOperation(state, "megabyte.html", ImportPage);
}
BENCHMARK(BM_ImportMegabytePage);

void BM_ReadAndSplitDocument(benchmark::State& state) {
    ReadAndSplit(state, {"map.kvd"});
}
BENCHMARK(BM_ReadAndSplitDocument);

void BM_SaveMapDocument(benchmark::State& state) {
    EditorOperation(state, [] { return SaveMapDocument(FilePath{"map.kvd"}, FULL_MAP); });
}
BENCHMARK(BM_SaveMapDocument);

void BM_LoadMapDocument(benchmark::State& state) {
    ReadOperation(state, "map.kvd", LoadMapDocument);
}
BENCHMARK(BM_LoadMapDocument);

void BM_ReadAndSplitExportedPage(benchmark::State& state) {
    ReadAndSplit(state, {PAGE_NAME});
}
BENCHMARK(BM_ReadAndSplitExportedPage);

void BM_ExportPage(benchmark::State& state) {
    EditorOperation(
        state, [] { return ExportPage(FULL_MAP, FilePath{TEMPLATE_NAME}, FilePath{PAGE_NAME}); });
}
BENCHMARK(BM_ExportPage);

// The text alone, without the file: what save and export do besides writing.
void BM_MapDocumentText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MapDocumentText(FULL_MAP).size());
    }
}
BENCHMARK(BM_MapDocumentText);

void BM_PageText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PageText(TEMPLATE, FULL_MAP).size());
    }
}
BENCHMARK(BM_PageText);

// kvdtool diff and merge on full maps, each map read as Open reads it. The
// merge's safe write is left out, as for save: its cost is the sync.
MapCodes ReadDocument(const char* name) {
    return ReadMapDocument(FilePath{name}).parse.map;
}

void BM_ReadAndSplitTwoDocuments(benchmark::State& state) {
    ReadAndSplit(state, {"map.kvd", "changed.kvd"});
}
BENCHMARK(BM_ReadAndSplitTwoDocuments);

void BM_DiffTwoFullMaps(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<CellChange> changes =
            ChangedCells(ReadDocument("map.kvd"), ReadDocument("changed.kvd"));
        std::string report;
        for (const ChangeArea& area : GroupChanges(changes)) {
            report += DescribeArea(area) + '\n';
        }
        benchmark::DoNotOptimize(report.size());
    }
}
BENCHMARK(BM_DiffTwoFullMaps);

void BM_ReadAndSplitThreeDocuments(benchmark::State& state) {
    ReadAndSplit(state, {"map.kvd", "ours.kvd", "theirs.kvd"});
}
BENCHMARK(BM_ReadAndSplitThreeDocuments);

void BM_MergeThreeFullMaps(benchmark::State& state) {
    for (auto _ : state) {
        const MapMerge merge = MergeMaps(ReadDocument("map.kvd"), ReadDocument("ours.kvd"),
                                         ReadDocument("theirs.kvd"));
        std::string report;
        for (const CellConflict& conflict : merge.conflicts) {
            report += DescribeConflict(conflict) + '\n';
        }
        benchmark::DoNotOptimize(MapDocumentText(merge.map).size() + report.size());
    }
}
BENCHMARK(BM_MergeThreeFullMaps);

constexpr std::array<BenchRatio, 9> RATIOS{{
    {"import of the largest page / reading and splitting it", "BM_ImportLargestPage",
     "BM_ReadAndSplitLargestPage", 3},
    {"import of a 1 MB page / reading and splitting it", "BM_ImportMegabytePage",
     "BM_ReadAndSplitMegabytePage", 3},
    {"save of a full map / reading and splitting its output", "BM_SaveMapDocument",
     "BM_ReadAndSplitDocument", 3},
    {"  document text alone / reading and splitting it", "BM_MapDocumentText",
     "BM_ReadAndSplitDocument", 0},
    {"load of a full map / reading and splitting it", "BM_LoadMapDocument",
     "BM_ReadAndSplitDocument", 3},
    {"export of a full map / reading and splitting its output", "BM_ExportPage",
     "BM_ReadAndSplitExportedPage", 3},
    {"  page text alone / reading and splitting it", "BM_PageText", "BM_ReadAndSplitExportedPage",
     0},
    {"diff of two full maps / reading and splitting both", "BM_DiffTwoFullMaps",
     "BM_ReadAndSplitTwoDocuments", 3},
    {"merge of three full maps / reading and splitting the three", "BM_MergeThreeFullMaps",
     "BM_ReadAndSplitThreeDocuments", 3},
}};

// A folder of its own as the current one, with the template, the pages and the
// document written from a full map.
void PrepareFiles() {
    if (chdir(TemporaryFolder().c_str()) != 0) {
        std::abort();
    }
    WriteBytes(TEMPLATE_NAME, TEMPLATE);
    WriteBytes("largest.html", LargestPage(FULL_MAP));
    WriteBytes("megabyte.html", MegabytePage(FULL_MAP));
    WriteBytes("map.kvd", MapDocumentText(FULL_MAP));
    // Every tenth cell changed, on each side its own cells and some shared,
    // some of those changed differently.
    MapCodes changed = FULL_MAP;
    MapCodes ours = FULL_MAP;
    MapCodes theirs = FULL_MAP;
    for (std::size_t cell = 0; cell < changed.size(); ++cell) {
        changed[cell] = cell % 10 == 3 ? (changed[cell] + 1) % TILE_CODE_COUNT : changed[cell];
        ours[cell] = cell % 10 == 3 ? (ours[cell] + 1) % TILE_CODE_COUNT : ours[cell];
        theirs[cell] = cell % 10 == 3 || cell % 10 == 6
                           ? (theirs[cell] + 1 + static_cast<int>(cell % 20 / 10)) % TILE_CODE_COUNT
                           : theirs[cell];
    }
    WriteBytes("changed.kvd", MapDocumentText(changed));
    WriteBytes("ours.kvd", MapDocumentText(ours));
    WriteBytes("theirs.kvd", MapDocumentText(theirs));
    WriteBytes(PAGE_NAME, PageText(TEMPLATE, FULL_MAP));
}

}  // namespace

int main(int argc, char** argv) {
    PrepareFiles();
    return RunBenchmarksWithRatios(argc, argv, RATIOS);
}
