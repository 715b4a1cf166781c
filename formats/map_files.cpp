#include "formats/map_files.h"

#include <new>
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

// A text file whole; a file over the size limit is refused as a format
// problem, with its first MAX_TEXT_FILE_BYTES in text all the same.
OperationOutcome ReadTextFile(FilePath path, std::string& text) {
    FileContent content = ReadFileBytes(path, MAX_TEXT_FILE_BYTES);
    if (!content.outcome.Succeeded()) {
        OperationOutcome outcome = Failed(OperationOutcome::Step::Read, path);
        outcome.file = content.outcome;
        return outcome;
    }
    text = std::move(content.bytes);
    if (content.exceedsLimit) {
        OperationOutcome outcome = Failed(OperationOutcome::Step::Format, path);
        outcome.format = FormatProblem::TooLarge;
        return outcome;
    }
    return {};
}

// Running out of memory is a failure of the step that ran out, never an abort
// that would take the editor's map with it.
OperationOutcome OutOfMemory(OperationOutcome::Step step, FilePath path) {
    OperationOutcome outcome = Failed(step, path);
    outcome.file.cause = FileCause::NotEnoughMemory;
    return outcome;
}

MapFileRead ReadMapFile(FilePath path, MapParse (*parse)(std::string_view)) {
    MapFileRead read;
    read.outcome = ReadTextFile(path, read.text);
    if (!read.outcome.Succeeded()) {
        return read;
    }
    try {
        read.parse = parse(read.text);
    } catch (const std::bad_alloc&) {
        read.parse = {};
        read.outcome = OutOfMemory(OperationOutcome::Step::Read, path);
        return read;
    }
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
    try {
        return WriteTextFile(path, MapDocumentText(map));
    } catch (const std::bad_alloc&) {
        return OutOfMemory(OperationOutcome::Step::Write, path);
    }
}

OperationOutcome WritePage(FilePath templatePath, FilePath pagePath, const MapCodes& map) {
    try {
        std::string templateText;
        const OperationOutcome read = ReadTextFile(templatePath, templateText);
        if (!read.Succeeded()) {
            return read;
        }
        const std::string page = PageText(templateText, map);
        // A page that no reader takes back is not written at all.
        if (page.size() > MAX_TEXT_FILE_BYTES) {
            OperationOutcome outcome = Failed(OperationOutcome::Step::Format, pagePath);
            outcome.format = FormatProblem::PageTooLarge;
            return outcome;
        }
        return WriteTextFile(pagePath, page);
    } catch (const std::bad_alloc&) {
        return OutOfMemory(OperationOutcome::Step::Write, pagePath);
    }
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
            // The cause says itself where the old content went when it could not stay.
            return outcome.path + ": cannot write it: " + DescribeFileOutcome(outcome.file) +
                   (outcome.file.keptIn.empty() && !outcome.file.replacedUnsynced
                        ? "; the old file, if any, is kept"
                        : "");
    }
    return {};
}
