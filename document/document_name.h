// The name of a map document: the text that the caption and the questions
// show (code page 932) and the system's name of its file. The windows convert
// the one into the other once, where a name is given (a file dialog, the
// command line, a recovered copy), so that what is shown and what is written
// are always the same file.
#pragma once

#include <string>

struct DocumentName {
    // As the caption shows it: a full path, or "map.kvd" for a new map.
    std::string shown;
    // The file Save writes, as the system names it: a full path.
    std::string file;
    // Opened or saved in this run, so that Save may replace its file unasked.
    bool chosen = false;
};
