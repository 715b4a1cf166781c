// The editor's file operations, with the one warning of each failure.
#include "formats/editor_files.h"

#include "formats/map_files.h"
#include "formats/page_export.h"

namespace {

FilePath Cp932(std::string_view path) {
    return {path, PathKind::Cp932Text};
}

// The editor tells its user one of three things.
EditorFileResult Warning(const OperationOutcome& outcome) {
    switch (outcome.failedStep) {
        case OperationOutcome::Step::Done:
            return {};
        case OperationOutcome::Step::Read:
            return {FileWarning::FileMissing};
        case OperationOutcome::Step::Format:
            return {FileWarning::WrongFormat};
        case OperationOutcome::Step::Write:
            return {FileWarning::WriteFailed};
    }
    return {FileWarning::FileMissing};
}

EditorMapRead TakeMap(const MapFileRead& read) {
    EditorMapRead taken{Warning(read.outcome)};
    if (taken.Done()) {
        taken.map = read.parse.map;
    }
    return taken;
}

}  // namespace

EditorFileResult SaveMapDocument(std::string_view path, const MapCodes& map) {
    return Warning(WriteMapDocument(Cp932(path), map));
}

EditorMapRead LoadMapDocument(std::string_view path) {
    return TakeMap(ReadMapDocument(Cp932(path)));
}

EditorMapRead ImportPage(std::string_view path) {
    return TakeMap(ReadPage(Cp932(path)));
}

EditorFileResult ExportPage(const MapCodes& map) {
    return Warning(WritePage(Cp932(TEMPLATE_NAME), Cp932(PAGE_NAME), map));
}
