// The editor's file operations, with the one warning of each failure.
#include "formats/editor_files.h"

#include "files/file_identity.h"

namespace {

// The editor tells its user one of three things, and behind them which file
// and why.
EditorFileResult Warning(const OperationOutcome& outcome, ReadKind read) {
    FileWarning warning = FileWarning::None;
    switch (outcome.failedStep) {
        case OperationOutcome::Step::Done:
            // Done, with the file written, for whoever keeps to it.
            break;
        case OperationOutcome::Step::Read:
            warning = FileWarning::FileMissing;
            break;
        case OperationOutcome::Step::Format:
            warning = FileWarning::WrongFormat;
            break;
        case OperationOutcome::Step::Write:
            warning = FileWarning::WriteFailed;
            break;
    }
    return {warning, outcome, read};
}

}  // namespace

EditorMapRead EditorReadOf(const MapFileRead& read, ReadKind kind) {
    EditorMapRead taken{Warning(read.outcome, kind)};
    if (taken.Done()) {
        taken.map = read.parse.map;
        taken.contentHash = ContentHash(read.text);
        taken.stamp = read.stamp;
        if (const ParseNote* loss = read.parse.FirstLoss()) {
            taken.loss = *loss;
        }
    }
    return taken;
}

EditorFileResult SaveMapDocument(MapFile file, const MapCodes& map) {
    return Warning(WriteMapDocument(file, map), ReadKind::MapDocument);
}

EditorMapRead LoadMapDocument(MapFile file) {
    return EditorReadOf(ReadMapDocument(file), ReadKind::MapDocument);
}

EditorMapRead ImportPage(MapFile file) {
    return EditorReadOf(ReadPage(file), ReadKind::Page);
}

EditorFileResult ExportPage(const MapCodes& map, MapFile templateFile, MapFile page) {
    return Warning(WritePage(templateFile, page, map), ReadKind::Template);
}
