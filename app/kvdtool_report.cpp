#include "app/kvdtool_report.h"

#include <cstdio>
#include <string_view>

#include "formats/page_import.h"

FilePath ToolPath(const char* path) {
    return {path, std::string_view(path) == "-" ? PathKind::StandardStream : PathKind::NativeBytes};
}

int ReportOutcome(const OperationOutcome& outcome, const char* readKind) {
    if (outcome.Succeeded()) {
        return EXIT_OK;
    }
    std::fprintf(stderr, "kvdtool: %s\n", DescribeOutcome(outcome, readKind).c_str());
    return EXIT_FAILED;
}

std::optional<MapCodes> ReadMapOrReport(const char* path) {
    const bool page = IsPageName(path);
    const FilePath file = ToolPath(path);
    const MapFileRead read = page ? ReadPage(file) : ReadMapDocument(file);
    if (!read.outcome.Succeeded()) {
        ReportOutcome(read.outcome, page ? "page" : "map document");
        return std::nullopt;
    }
    return read.parse.map;
}
