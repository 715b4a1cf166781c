/*
 * Helpers every kvdtool command shares to name its files and end with an exit status. ToolPath
 * maps "-" to the standard stream. ReportOutcome prints one line on failure. ReadMapOrReport reads
 * a file as the editor's Open does, choosing page or map document by IsPageName. If the read
 * fails, it reports through ReportOutcome with ReadKind naming the same kind.
 */
#include "app/kvdtool_report.h"

#include <cstdio>
#include <string_view>

#include "formats/page_import.h"

FilePath ToolPath(const char* path) {
    return {path, std::string_view(path) == "-" ? PathKind::StandardStream : PathKind::NativeBytes};
}

// Built by appending: g++ 12 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

int ReportOutcome(const OperationOutcome& outcome, const char* readKind) {
    if (outcome.Succeeded()) {
        return EXIT_OK;
    }
    std::fprintf(stderr, "kvdtool: %s\n", DescribeOutcome(outcome, readKind).c_str());
    return EXIT_FAILED;
}

MapFileRead ReadAsOpenDoes(const char* path) {
    return IsPageName(path) ? ReadPage(ToolPath(path)) : ReadMapDocument(ToolPath(path));
}

const char* ReadKind(const char* path) {
    return IsPageName(path) ? "page" : "map document";
}

// The ReportOutcome status is dropped here; an empty result is the caller's only sign of failure.
std::optional<MapCodes> ReadMapOrReport(const char* path) {
    const MapFileRead read = ReadAsOpenDoes(path);
    if (!read.outcome.Succeeded()) {
        ReportOutcome(read.outcome, ReadKind(path));
        return std::nullopt;
    }
    return read.parse.map;
}
