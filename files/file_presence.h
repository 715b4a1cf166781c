// Whether a file of a name is there, for the questions asked before one is
// replaced. Qt-free.
#pragma once

#include "files/file_io.h"

// True when anything, a dangling link included, has that name; false for a
// name that cannot be converted.
bool FileExists(FilePath path);
