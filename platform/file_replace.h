// The two ways a regular file is written whole: replaced by a new file made
// beside it, or written in place over its old content with a backup of that
// content. Internal to platform/.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/file_io.h"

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

// Writes bytes over the regular file name in the folder, which must still be
// the file checked as existing, holding its lock, after its old content is
// kept in a backup file; a failed write, sync or close puts the old content
// back.
FileOutcome WriteInPlace(int folder, const std::string& name, const struct stat& existing,
                         std::string_view bytes);
