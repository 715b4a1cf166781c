// kvdtool merge: reads the three sides, refuses any that is not a whole map,
// and writes the cell-by-cell merge, or only lists its conflicts.
#include "app/kvdtool_merge.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/kvdtool_report.h"
#include "core/map_merge.h"
#include "formats/map_files.h"

namespace {

// Read as map documents whatever their names, since git hands the driver
// temporary files with names of its own. A side missing cells would merge as
// a clean wipe of them, so it is refused; git hands an add/add's base as an
// empty file, which stands for the empty map.
std::optional<MapCodes> ReadSide(const char* path, bool base) {
    const MapFileRead read = ReadMapDocument(ToolPath(path));
    if (base && read.outcome.failedStep == OperationOutcome::Step::Format && read.text.empty()) {
        return MapCodes{};
    }
    if (!read.outcome.Succeeded()) {
        ReportOutcome(read.outcome, "map document");
        return std::nullopt;
    }
    if (const std::string why = read.parse.WhyNotWhole(); !why.empty()) {
        std::fprintf(stderr, "kvdtool: %s: %s; nothing merged\n", path, why.c_str());
        return std::nullopt;
    }
    return read.parse.map;
}

}  // namespace

int RunMerge(const Arguments& arguments) {
    if (arguments.list && arguments.outputPath != nullptr) {
        return UsageError("merge", "--list writes nothing; --output cannot go with it");
    }
    MapCodes maps[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<MapCodes> map = ReadSide(arguments.files[i], i == 0);
        if (!map) {
            return EXIT_TROUBLE;
        }
        maps[i] = *map;
    }
    const MapMerge merge = MergeMaps(maps[0], maps[1], maps[2]);
    for (const CellConflict& conflict : merge.conflicts) {
        std::printf("%s\n", DescribeConflict(conflict).c_str());
    }
    if (arguments.list) {
        return merge.conflicts.empty() ? EXIT_OK : EXIT_FAILED;
    }
    const char* output =
        arguments.outputPath != nullptr ? arguments.outputPath : arguments.files[1];
    if (ReportOutcome(WriteMapDocument(ToolPath(output), merge.map), "") != EXIT_OK) {
        return EXIT_TROUBLE;
    }
    return merge.conflicts.empty() ? EXIT_OK : EXIT_FAILED;
}
