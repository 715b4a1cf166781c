// A regular file written whole in place over its old content, after that
// content is kept in a backup (files/in_place_backup.h), for files that
// cannot be replaced by a new one. Internal to files/.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "files/file_io.h"

// Writes bytes over the regular file name in the folder, which must still be
// the file checked as existing, holding its lock, after its old content is
// kept in a backup file; a failed write, sync or close puts the old content
// back.
FileOutcome WriteInPlace(int folder, const std::string& name, const struct stat& existing,
                         std::string_view bytes);
