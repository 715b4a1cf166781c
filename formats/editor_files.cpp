#include "formats/editor_files.h"

#include <cstring>

#include "core/map_grid.h"
#include "formats/file_warning.h"
#include "formats/map_files.h"
#include "formats/page_export.h"

char WorkPath[WORK_PATH_BYTES]{};

namespace {

FilePath Cp932(std::string_view path) {
    return {path, PathKind::Cp932Text};
}

FilePath WorkPathFile() {
    return Cp932(std::string_view(WorkPath, strnlen(WorkPath, WORK_PATH_BYTES)));
}

// The editor tells its user one of three things; the cause is kvdtool's to tell.
bool Report(const OperationOutcome& outcome) {
    switch (outcome.failedStep) {
        case OperationOutcome::Step::Done:
            return true;
        case OperationOutcome::Step::Read:
            ShowFileWarning(MSG_FILE_MISSING);
            return false;
        case OperationOutcome::Step::Format:
            ShowFileWarning(MSG_WRONG_FORMAT);
            return false;
        case OperationOutcome::Step::Write:
            ShowFileWarning(MSG_WRITE_FAILED);
            return false;
    }
    return false;
}

bool TakeMap(const MapFileRead& read) {
    if (!Report(read.outcome)) {
        return false;
    }
    MapGrid = read.parse.map;
    return true;
}

}  // namespace

void SetWorkPath(std::string_view path) {
    std::memset(WorkPath, 0, sizeof WorkPath);
    path.copy(WorkPath, sizeof WorkPath - 1);
}

bool SaveMapDocument() {
    return Report(WriteMapDocument(WorkPathFile(), MapGrid));
}

bool LoadMapDocument() {
    return TakeMap(ReadMapDocument(WorkPathFile()));
}

bool ImportPage() {
    return TakeMap(ReadPage(WorkPathFile()));
}

bool ExportPage() {
    return Report(WritePage(Cp932(TEMPLATE_NAME), Cp932(PAGE_NAME), MapGrid));
}
