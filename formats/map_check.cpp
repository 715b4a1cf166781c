#include "formats/map_check.h"

#include <string>

#include "formats/map_files.h"
#include "formats/page_import.h"

FileCheck CheckMapFile(FilePath path) {
    MapFileRead read = IsPageName(path.text) ? ReadPage(path) : ReadMapDocument(path);
    FileCheck check;
    switch (read.outcome.failedStep) {
        case OperationOutcome::Step::Read:
            check.notes.push_back({0, 0,
                                   "cannot be read (" + DescribeFileOutcome(read.outcome.file) +
                                       "): the editor reports it missing"});
            return check;
        case OperationOutcome::Step::Format:
            check.notes.push_back({0, 0,
                                   std::string(DescribeFormatProblem(read.outcome.format)) +
                                       ": the editor refuses it"});
            return check;
        default:
            break;
    }
    check.opens = true;
    check.notes = std::move(read.parse.notes);
    return check;
}
