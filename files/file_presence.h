// Whether a file of a name is there, for the questions asked before one is
// replaced.
#pragma once

#include "files/file_io.h"

// True when anything, a dangling link included, has that name; false for a
// name that no file can have (empty, or with a NUL byte).
bool FileExists(FilePath path);
