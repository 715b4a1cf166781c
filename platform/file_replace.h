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
    // folder, or its owner cannot be given to a new file); nothing was changed.
    bool needsInPlace = false;
};

// Makes a new file in path's folder with the content, syncs it, gives it the
// owner, group and mode of existing (or newMode for a new file) and renames it
// over path. Nothing but path changes, and path only on success.
ReplaceResult ReplaceFile(const std::string& path, const ContentWriter& content,
                          const struct stat* existing, mode_t newMode);
// The same for name in the folder held open as folder.
ReplaceResult ReplaceFileIn(int folder, const std::string& name, const ContentWriter& content,
                            const struct stat* existing, mode_t newMode);

// Writes bytes over the regular file at path, holding its lock, after its old
// content is kept in a backup file; a failed write, sync or close puts the old
// content back.
FileOutcome WriteInPlace(const std::string& path, std::string_view bytes);
