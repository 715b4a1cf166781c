// A regular file written whole by a new file made beside it and put in its
// place (files/write_in_place.h has the other way). Internal to files/.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>

#include "files/file_io.h"
#include "files/posix_file.h"

// Writes the new content into the descriptor it is given; 0 or the error number.
using ContentWriter = std::function<int(int fd)>;

// Whether a new file may take the place of a file that has the name: a
// private file rewritten, or an output that nothing had when it was checked,
// which must not replace a file that another program made meanwhile.
enum class Placing { MayReplace, OnlyNew };

struct ReplaceResult {
    FileOutcome outcome;
    // The file could not be replaced as it stands (no file can be made in its
    // folder, its owner, ACL or an extended attribute cannot be given to a
    // new file, or its name is a mount point); nothing was changed.
    bool needsInPlace = false;
    // The new file, still locked (flock) after it took the name, for a caller
    // that keeps the lock; closed with the result otherwise.
    Descriptor locked;
};

// Makes a new file in the folder (held open), locked from before it has a
// name, with the content, syncs it, gives it the owner, group, ACL,
// extended attributes and then the mode of existing (the file at name as it
// was checked) or newMode for a new file, and puts it at name: over the old
// file, or, for OnlyNew, only while nothing has the name (ReplacedDuringSave
// otherwise); then the folder is synced. A folder that cannot be synced
// gives replacedUnsynced with the cause. Nothing but name changes, and name
// only on success. The temporaries that killed saves of this name left in
// the folder go first.
ReplaceResult ReplaceFile(int folder, const std::string& name, const ContentWriter& content,
                          const struct stat* existing, mode_t newMode, Placing placing);

// Syncs the folder, so that the names made in it last; 0 or the error number
// (EACCES for a folder that may be searched but not read, which cannot be synced).
int SyncFolder(int folder);

// Removes every temporary file that killed saves of this user left in a
// folder of the program's own, which is small enough to list: names of the
// exact temporary pattern, regular files of this user, not locked.
void RemoveLeftoversInOwnFolder(int folder);
