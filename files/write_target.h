// What a name given for writing stands for once its symbolic links are
// followed: a name in a folder held open, or one of the process's own open
// files. Internal to files/.
#pragma once

#include <sys/stat.h>

#include <string>

#include "files/file_io.h"
#include "files/posix_file.h"

struct WriteTarget {
    FileOutcome outcome;
    // The folder the name ends in, held open (O_PATH), and the last name in
    // it; every later step works relative to it, so it is the folder checked.
    Descriptor folder;
    std::string name;
    // The file found there when it was checked; exists is false for a name
    // to be made.
    bool exists = false;
    struct stat status {};
    // The process's own open file that the name stands for (/dev/stdout,
    // /dev/fd/N), or -1.
    int openFile = -1;
};

// Walks name one part at a time from a folder held open, opening each part
// without following it, so that a link is checked where it is: as the
// system's protected-link rule checks it, a link in a sticky folder that
// everyone may write is followed only when its owner is the folder's owner
// or this user. A loop, or a link into a missing folder, is refused.
WriteTarget ResolveWriteTarget(const std::string& name);

// Whether two descriptions are of the same file.
bool SameFile(const struct stat& a, const struct stat& b);

// Opens name in folder with flags, never following a link, when it is still
// the file checked as checked; otherwise failure says why (a file or link
// that took its place is ReplacedDuringSave) and nothing is opened.
Descriptor OpenCheckedFile(int folder, const std::string& name, const struct stat& checked,
                           int flags, FileOutcome& failure);
