// The file operations on maps, with the outcome that names the file that failed.
#include "formats/map_files.h"

#include <new>
#include <string_view>

#include "formats/line_table.h"
#include "formats/map_document.h"
#include "formats/page_export.h"
#include "formats/page_import.h"

namespace {

OperationOutcome Failed(OperationOutcome::Step step, MapFile file) {
    OperationOutcome outcome;
    outcome.failedStep = step;
    outcome.path = file.shownName;
    return outcome;
}

// A text file whole; a file over the size limit is refused as a format
// problem, with its first MAX_TEXT_FILE_BYTES in text all the same.
OperationOutcome ReadTextFile(MapFile file, std::string& text,
                              std::optional<FileStamp>* stamp = nullptr) {
    FileContent content = ReadFileBytes(file.path, MAX_TEXT_FILE_BYTES);
    if (!content.outcome.Succeeded()) {
        OperationOutcome outcome = Failed(OperationOutcome::Step::Read, file);
        outcome.file = content.outcome;
        return outcome;
    }
    text = std::move(content.bytes);
    if (stamp != nullptr) {
        *stamp = content.stamp;
    }
    if (content.exceedsLimit) {
        OperationOutcome outcome = Failed(OperationOutcome::Step::Format, file);
        outcome.format = FormatProblem::TooLarge;
        return outcome;
    }
    return {};
}

// Running out of memory is a failure of the step that ran out, never an abort
// that would take the editor's map with it.
OperationOutcome OutOfMemory(OperationOutcome::Step step, MapFile file) {
    OperationOutcome outcome = Failed(step, file);
    outcome.file.cause = FileCause::NotEnoughMemory;
    return outcome;
}

MapFileRead ReadMapFile(MapFile file, MapParse (*parse)(std::string_view)) {
    MapFileRead read;
    read.outcome = ReadTextFile(file, read.text, &read.stamp);
    if (!read.outcome.Succeeded()) {
        return read;
    }
    try {
        read.parse = parse(read.text);
    } catch (const std::bad_alloc&) {
        read.parse = {};
        read.outcome = OutOfMemory(OperationOutcome::Step::Read, file);
        return read;
    }
    if (read.parse.problem != FormatProblem::None) {
        read.outcome = Failed(OperationOutcome::Step::Format, file);
        read.outcome.format = read.parse.problem;
    }
    return read;
}

OperationOutcome WriteTextFile(MapFile file, std::string_view text) {
    const FileOutcome written = WriteFileWhole(file.path, text);
    if (written.Succeeded()) {
        // Which file was written, for whoever keeps to it.
        OperationOutcome done;
        done.file = written;
        return done;
    }
    OperationOutcome outcome = Failed(OperationOutcome::Step::Write, file);
    outcome.file = written;
    return outcome;
}

}  // namespace

MapFileRead ReadMapDocument(MapFile file) {
    return ReadMapFile(file, ParseMapDocument);
}

MapFileRead ReadPage(MapFile file) {
    return ReadMapFile(file, ParsePage);
}

OperationOutcome WriteMapDocument(MapFile file, const MapCodes& map) {
    try {
        return WriteTextFile(file, MapDocumentText(map));
    } catch (const std::bad_alloc&) {
        return OutOfMemory(OperationOutcome::Step::Write, file);
    }
}

OperationOutcome WritePage(MapFile templateFile, MapFile page, const MapCodes& map) {
    try {
        std::string templateText;
        const OperationOutcome read = ReadTextFile(templateFile, templateText);
        if (!read.Succeeded()) {
            return read;
        }
        const std::string pageText = PageText(templateText, map);
        // A page that no reader takes back is not written at all.
        if (pageText.size() > MAX_TEXT_FILE_BYTES) {
            OperationOutcome outcome = Failed(OperationOutcome::Step::Format, page);
            outcome.format = FormatProblem::PageTooLarge;
            return outcome;
        }
        return WriteTextFile(page, pageText);
    } catch (const std::bad_alloc&) {
        return OutOfMemory(OperationOutcome::Step::Write, page);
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
                   (outcome.file.keptIn.empty() && !outcome.file.replacedUnsynced &&
                            outcome.file.backupLeft.empty()
                        ? "; the old file, if any, is kept"
                        : "");
    }
    return {};
}
