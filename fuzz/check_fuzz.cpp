// kvdtool's check against the editor's Open on any bytes, read as a map
// document and as a page: check says a file opens exactly when Open takes it,
// and Open that refuses gives its warning and no map.
#include <algorithm>
#include <string>

#include "core/map_grid.h"
#include "formats/editor_files.h"
#include "formats/map_check.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/test_files.h"

namespace {

void CheckAgainstOpen(const std::string& path, EditorMapRead (*open)(MapFile)) {
    const FileCheck check = CheckMapFile({path, PathKind::NativeBytes});
    Require(check.opens || (check.notes.size() == 1 && check.notes[0].line == 0),
            "check tells one reason for a file it refuses");

    const EditorMapRead read = open(FilePath{path});
    Require(read.Done() == check.opens, "check and Open agree on whether the file opens");
    Require(read.Done() || read.map == MapCodes{}, "Open that refuses gives no map");
    Require(HoldsOnlyTileCodes(read.map), "an opened map holds only the 70 codes");
    // What the editor warns of before it shows a map is what check calls a loss.
    const bool checkLoses =
        std::any_of(check.notes.begin(), check.notes.end(),
                    [](const ParseNote& note) { return note.effect == NoteEffect::LosesCells; });
    Require(!read.Done() || read.loss.has_value() == checkLoses,
            "Open names a loss exactly when check finds cells lost");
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
