// A regular file written whole by a new file made beside it and renamed over
// it (files/write_in_place.h has the other way). Internal to files/.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>

#include "files/file_io.h"

// Writes the new content into the descriptor it is given; 0 or the error number.
using ContentWriter = std::function<int(int fd)>;

struct ReplaceResult {
    FileOutcome outcome;
    // The file could not be replaced as it stands (no file can be made in its
    // folder, or its owner, ACL or an extended attribute cannot be given to a
    // new file); nothing was changed.
    bool needsInPlace = false;
};

// Makes a new file in the folder (held open) with the content, syncs it,
// gives it the owner, group, mode, ACL and extended attributes of existing
// (the file at name as it was checked) or newMode for a new file, and renames
// it over name. Nothing but name changes, and name only on success. The
// temporaries that killed saves of this user left in the folder go first.
ReplaceResult ReplaceFile(int folder, const std::string& name, const ContentWriter& content,
                          const struct stat* existing, mode_t newMode);
