// What opening a map document or a page in the editor would refuse, change or
// silently lose, for kvdtool's check.
#pragma once

#include <string>
#include <vector>

#include "platform/file_io.h"

struct CheckFinding {
    int line;    // from 1; 0 when the finding concerns the whole file
    int column;  // from 1; 0 when it concerns the whole line
    std::string text;
};

// No findings means the file loads exactly as written.
std::vector<CheckFinding> CheckMapDocument(FilePath path);
std::vector<CheckFinding> CheckPage(FilePath path);
