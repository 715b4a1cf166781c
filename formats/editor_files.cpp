// The editor's file operations, with the one warning of each failure.
#include "formats/editor_files.h"

#include <string>

#include "files/file_identity.h"
#include "formats/page_export.h"

namespace {

// The file at the editor's path: named for the system by name, which the
// caller holds, and in the details by the path.
MapFile EditorFile(const std::string& name, std::string_view path) {
    return {FilePath{name}, path};
}

// The editor tells its user one of three things, and behind them which file
// and why.
EditorFileResult Warning(const OperationOutcome& outcome, ReadKind read) {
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
    return {warning, outcome, read};
}

EditorMapRead TakeMap(const MapFileRead& read, ReadKind kind) {
    EditorMapRead taken{Warning(read.outcome, kind)};
    if (taken.Done()) {
        taken.map = read.parse.map;
        taken.contentHash = ContentHash(read.text);
    }
    return taken;
}

}  // namespace

EditorFileResult SaveMapDocument(std::string_view path, const MapCodes& map, NativeNameOf native) {
    const std::string name = native(path);
    return Warning(WriteMapDocument(EditorFile(name, path), map), ReadKind::MapDocument);
}

EditorMapRead LoadMapDocument(std::string_view path, NativeNameOf native) {
    const std::string name = native(path);
    return TakeMap(ReadMapDocument(EditorFile(name, path)), ReadKind::MapDocument);
}

EditorMapRead ImportPage(std::string_view path, NativeNameOf native) {
    const std::string name = native(path);
    return TakeMap(ReadPage(EditorFile(name, path)), ReadKind::Page);
}

EditorFileResult ExportPage(const MapCodes& map, std::string_view folder, NativeNameOf native) {
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    const std::string templatePath = prefix + TEMPLATE_NAME;
    const std::string pagePath = prefix + PAGE_NAME;
    const std::string templateName = native(templatePath);
    const std::string pageName = native(pagePath);
    return Warning(
        WritePage(EditorFile(templateName, templatePath), EditorFile(pageName, pagePath), map),
        ReadKind::Template);
}
