#include "app/kvdtool_merge.h"

#include <cstdio>
#include <optional>

#include "app/kvdtool_report.h"
#include "core/map_merge.h"
#include "formats/map_files.h"

namespace {

// Read as map documents whatever their names, since git hands the driver
// temporary files with names of its own.
std::optional<MapCodes> ReadDocument(const char* path) {
    const MapFileRead read = ReadMapDocument(ToolPath(path));
    if (!read.outcome.Succeeded()) {
        ReportOutcome(read.outcome, "map document");
        return std::nullopt;
    }
    return read.parse.map;
}

}  // namespace

int RunMerge(const Arguments& arguments) {
    MapCodes maps[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<MapCodes> map = ReadDocument(arguments.files[i]);
        if (!map) {
            return EXIT_TROUBLE;
        }
        maps[i] = *map;
    }
    const MapMerge merge = MergeMaps(maps[0], maps[1], maps[2]);
    for (const CellConflict& conflict : merge.conflicts) {
        std::printf("%s\n", DescribeConflict(conflict).c_str());
    }
    const char* output =
        arguments.outputPath != nullptr ? arguments.outputPath : arguments.files[1];
    if (ReportOutcome(WriteMapDocument(ToolPath(output), merge.map), "") != EXIT_OK) {
        return EXIT_TROUBLE;
    }
    return merge.conflicts.empty() ? EXIT_OK : EXIT_FAILED;
}
