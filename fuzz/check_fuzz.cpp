// kvdtool's check against the editor's Open on any bytes, read as a map
// document and as a page: check says a file opens exactly when Open takes it,
// and Open that refuses gives its warning and no map.
#include <string>

#include "core/map_grid.h"
#include "formats/editor_files.h"
#include "formats/map_check.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/test_files.h"

namespace {

// The test folder's paths are ASCII, which the editor's converter of code page
// 932 paths gives unchanged.
std::string AsciiName(std::string_view path) {
    return std::string(path);
}

void CheckAgainstOpen(const std::string& path,
                      EditorMapRead (*open)(std::string_view, NativeNameOf)) {
    const FileCheck check = CheckMapFile({path, PathKind::NativeBytes});
    Require(check.opens || (check.notes.size() == 1 && check.notes[0].line == 0),
            "check tells one reason for a file it refuses");

    const EditorMapRead read = open(path, AsciiName);
    Require(read.Done() == check.opens, "check and Open agree on whether the file opens");
    Require(read.Done() || read.map == MapCodes{}, "Open that refuses gives no map");
    Require(HoldsOnlyTileCodes(read.map), "an opened map holds only the 70 codes");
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
