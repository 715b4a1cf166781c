#include "formats/map_files.h"

#include <string_view>

#include "formats/line_table.h"
#include "formats/map_document.h"
#include "formats/page_export.h"
#include "formats/page_import.h"

namespace {

OperationOutcome Failed(OperationOutcome::Step step, FilePath path) {
    OperationOutcome outcome;
    outcome.failedStep = step;
    outcome.path = path.text;
    return outcome;
}

// A text file whole; a file over the size limit is refused as a format problem.
OperationOutcome ReadTextFile(FilePath path, std::string& text) {
    FileContent content = ReadFileBytes(path, MAX_TEXT_FILE_BYTES);
    if (!content.outcome.Succeeded()) {
        OperationOutcome outcome = Failed(OperationOutcome::Step::Read, path);
        outcome.file = content.outcome;
        return outcome;
    }
    if (content.exceedsLimit) {
        OperationOutcome outcome = Failed(OperationOutcome::Step::Format, path);
        outcome.format = FormatProblem::TooLarge;
        return outcome;
    }
    text = std::move(content.bytes);
    return {};
}

MapFileRead ReadMapFile(FilePath path, MapParse (*parse)(std::string_view)) {
    MapFileRead read;
    std::string text;
    read.outcome = ReadTextFile(path, text);
    if (!read.outcome.Succeeded()) {
        return read;
    }
    read.parse = parse(text);
    if (read.parse.problem != FormatProblem::None) {
        read.outcome = Failed(OperationOutcome::Step::Format, path);
        read.outcome.format = read.parse.problem;
    }
    return read;
}

OperationOutcome WriteTextFile(FilePath path, std::string_view text) {
    const FileOutcome written = WriteFileWhole(path, text);
    if (written.Succeeded()) {
        return {};
    }
    OperationOutcome outcome = Failed(OperationOutcome::Step::Write, path);
    outcome.file = written;
    return outcome;
}

}  // namespace

MapFileRead ReadMapDocument(FilePath path) {
    return ReadMapFile(path, ParseMapDocument);
}

MapFileRead ReadPage(FilePath path) {
    return ReadMapFile(path, ParsePage);
}

OperationOutcome WriteMapDocument(FilePath path, const MapCodes& map) {
    return WriteTextFile(path, MapDocumentText(map));
}

OperationOutcome WritePage(FilePath templatePath, FilePath pagePath, const MapCodes& map) {
    std::string templateText;
    const OperationOutcome read = ReadTextFile(templatePath, templateText);
    if (!read.Succeeded()) {
        return read;
    }
    return WriteTextFile(pagePath, PageText(templateText, map));
}

std::string DescribeOutcome(const OperationOutcome& outcome, std::string_view readKind) {
    switch (outcome.failedStep) {
        case OperationOutcome::Step::Done:
            return {};
        case OperationOutcome::Step::Read:
            return outcome.path + ": cannot read the " + std::string(readKind) + ": " +
                   DescribeFileOutcome(outcome.file);
        case OperationOutcome::Step::Format:
            return outcome.path + ": " + DescribeFormatProblem(outcome.format);
        case OperationOutcome::Step::Write:
            return outcome.path + ": cannot write it: " + DescribeFileOutcome(outcome.file) +
                   "; the old file, if any, is kept";
    }
    return {};
}
