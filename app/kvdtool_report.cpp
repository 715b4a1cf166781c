#include "app/kvdtool_report.h"

#include <cstdio>
#include <string_view>

FilePath ToolPath(const char* path) {
    return {path, std::string_view(path) == "-" ? PathKind::StandardStream : PathKind::NativeBytes};
}

#include "formats/page_import.h"

int ReportOutcome(const OperationOutcome& outcome, const char* readKind) {
    const char* path = outcome.path.c_str();
    switch (outcome.failedStep) {
        case OperationOutcome::Step::Done:
            return EXIT_OK;
        case OperationOutcome::Step::Read:
            std::fprintf(stderr, "kvdtool: %s: cannot read the %s: %s\n", path, readKind,
                         DescribeFileOutcome(outcome.file).c_str());
            break;
        case OperationOutcome::Step::Format:
            std::fprintf(stderr, "kvdtool: %s: %s\n", path, DescribeFormatProblem(outcome.format));
            break;
        case OperationOutcome::Step::Write:
            // The cause says itself where the old content went when it could not stay.
            std::fprintf(stderr, "kvdtool: %s: cannot write it: %s%s\n", path,
                         DescribeFileOutcome(outcome.file).c_str(),
                         outcome.file.keptIn.empty() && !outcome.file.replacedUnsynced
                             ? "; the old file, if any, is kept"
                             : "");
            break;
    }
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
