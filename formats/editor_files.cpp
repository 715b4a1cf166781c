// The editor's file operations, with the one warning of each failure.
#include "formats/editor_files.h"

#include <string>

#include "files/file_identity.h"
#include "formats/map_files.h"
#include "formats/page_export.h"

namespace {

// The file at the editor's path: named for the system by name, which the
// caller holds, and in the details by the path.
MapFile EditorFile(const std::string& name, std::string_view path) {
    return {FilePath{name}, path};
}

// The editor tells its user one of three things, and behind them which file
// and why.
EditorFileResult Warning(const OperationOutcome& outcome, std::string_view readKind) {
    FileWarning warning = FileWarning::None;
    switch (outcome.failedStep) {
        case OperationOutcome::Step::Done:
            return {};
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
    return {warning, DescribeOutcome(outcome, readKind)};
}

EditorMapRead TakeMap(const MapFileRead& read, std::string_view readKind) {
    EditorMapRead taken{Warning(read.outcome, readKind)};
    if (taken.Done()) {
        taken.map = read.parse.map;
        taken.contentHash = ContentHash(read.text);
    }
    return taken;
}

}  // namespace

EditorFileResult SaveMapDocument(std::string_view path, const MapCodes& map, NativeNameOf native) {
    const std::string name = native(path);
    return Warning(WriteMapDocument(EditorFile(name, path), map), "");
}

EditorMapRead LoadMapDocument(std::string_view path, NativeNameOf native) {
    const std::string name = native(path);
    return TakeMap(ReadMapDocument(EditorFile(name, path)), "map document");
}

EditorMapRead ImportPage(std::string_view path, NativeNameOf native) {
    const std::string name = native(path);
    return TakeMap(ReadPage(EditorFile(name, path)), "page");
}

EditorFileResult ExportPage(const MapCodes& map, std::string_view folder, NativeNameOf native) {
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    const std::string templatePath = prefix + TEMPLATE_NAME;
    const std::string pagePath = prefix + PAGE_NAME;
    const std::string templateName = native(templatePath);
    const std::string pageName = native(pagePath);
    return Warning(
        WritePage(EditorFile(templateName, templatePath), EditorFile(pageName, pagePath), map),
        "template");
}
