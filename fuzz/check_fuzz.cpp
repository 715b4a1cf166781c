// kvdtool's check against the editor's Open on any bytes, read as a map
// document and as a page: check says a file opens exactly when Open takes it;
// Open that refuses warns once and leaves the map alone.
#include <string>

#include "core/map_grid.h"
#include "formats/editor_files.h"
#include "formats/map_check.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/recording_file_warning.h"
#include "tests/support/test_files.h"

namespace {

void CheckAgainstOpen(const std::string& path, bool (*open)()) {
    const FileCheck check = CheckMapFile({path, PathKind::NativeBytes});
    Require(check.opens || (check.notes.size() == 1 && check.notes[0].line == 0),
            "check tells one reason for a file it refuses");

    const MapCodes before = MapOfEveryCode();
    MapGrid = before;
    RecordedFileWarnings.clear();
    SetWorkPath(path);
    const bool opened = open();
    Require(opened == check.opens, "check and Open agree on whether the file opens");
    Require(RecordedFileWarnings.size() == (opened ? 0u : 1u), "Open warns once when it refuses");
    Require(opened || MapGrid == before, "Open that refuses leaves the map alone");
    Require(HoldsOnlyTileCodes(MapGrid), "an opened map holds only the 70 codes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = TemporaryFolder();
    static const std::string documentPath = folder + "/input.kvd";
    static const std::string pagePath = folder + "/input.html";
    WriteBytes(documentPath, InputText(data, size));
    WriteBytes(pagePath, InputText(data, size));
    CheckAgainstOpen(documentPath, LoadMapDocument);
    CheckAgainstOpen(pagePath, ImportPage);
    return 0;
}
