// What kvdtool's check tells about one file: the notes of the parse that the
// editor's Open runs on it, or the one reason why Open would refuse it. The
// file is taken for a page or a map document by its name, as Open takes it.
#pragma once

#include <vector>

#include "files/file_io.h"
#include "formats/map_parse.h"

struct FileCheck {
    bool opens = false;
    // Nothing when the file opens unchanged; when it is refused, one note on
    // the whole file that tells why. A file given by the system's bytes under
    // a name the editor cannot hold gets a remark that says so first.
    std::vector<ParseNote> notes;

    // True when the map opens as the file spells it: no note but remarks.
    bool OpensAsSpelled() const;
};

FileCheck CheckMapFile(FilePath path);
