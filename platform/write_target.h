// What a name given for writing stands for once its symbolic links are
// followed: the file to write, or one of the process's own open files.
// Internal to platform/.
#pragma once

#include <string>

#include "platform/file_io.h"

struct WriteTarget {
    FileOutcome outcome;
    // The file the name ends at, which may not exist yet.
    std::string path;
    // The process's own open file that the name stands for (/dev/stdout,
    // /dev/fd/N), or -1.
    int openFile = -1;
};

// Follows the links of name one at a time, so that each is checked as the
// system's protected-link rule checks it: a link in a sticky folder that
// everyone may write is followed only when its owner is the folder's owner or
// this user. A loop, or a link into a missing folder, is refused.
WriteTarget ResolveWriteTarget(const std::string& name);
