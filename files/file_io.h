// Files as bytes: reading an existing file whole, and writing a file whole so
// that a failed write never leaves a damaged or half-written file. Every
// operation gives an outcome that carries the system's cause of a failure.
// Names are the system's own bytes: the editor converts its code page 932
// paths before they reach here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/state_folder_problem.h"

// A file named by the system's bytes, or the standard input or output that
// a command-line tool's "-" stands for.
enum class PathKind { NativeBytes, StandardStream };

struct FilePath {
    std::string_view text;
    PathKind kind = PathKind::NativeBytes;
};

// The name as the system takes it, or nothing for a name no file can have:
// an empty one (what the editor gives for a path it could not convert), or
// one with a NUL byte.
std::optional<std::string> UsableFileName(FilePath path);

// Which file a descriptor held and how it stood: device, inode, size and
// modification time, so that a file another program changed or put in its
// place since is told from the one read or written.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
};

// Why a file could not be read or written.
enum class FileCause {
    None,
    NoSuchFile,
    IsFolder,
    NotRegularFile,
    PermissionDenied,
    // A symbolic link owned by another user in a sticky folder that everyone
    // may write, which the system's protected-link rule does not follow.
    ForeignLink,
    // A FIFO, device or file that another user made under the name in a
    // sticky folder that others may write, which the system's protected-FIFO
    // and protected-regular-file rules keep a program from writing into.
    ForeignFileInSharedFolder,
    TooManyLinks,
    ReadOnlyFileSystem,
    NoSpace,
    // The user's disk quota is used up (EDQUOT).
    QuotaExceeded,
    FileTooLarge,
    // A FIFO that no process is reading.
    NoReader,
    // Another program holds the file's lock for longer than a save may wait.
    Busy,
    // Another file or a link took the file's name while it was being saved;
    // nothing is written.
    ReplacedDuringSave,
    NotEnoughMemory,
    // Not convertible to a file name exactly (so empty), or too long for the system.
    UnusableName,
    // A file written in place whose old content could not first be copied
    // into the state folder; nothing is written. The backup fields say why.
    BackupNotKept,
    // Anything else: systemText holds the system's own words.
    Other,
};

struct FileOutcome {
    FileCause cause = FileCause::None;
    std::string systemText;
    // Where the old content of a file written in place is kept when it could
    // not be put back; empty otherwise.
    std::string keptIn;
    // The new content replaced the file, but the folder could not be synced,
    // so the change may not survive a power cut; cause says why.
    bool replacedUnsynced = false;
    // The regular file written, as it stood once its content was synced,
    // taken from the descriptor written and not by name, so that a file that
    // another program put in its place a moment later is not taken for it.
    std::optional<FileStamp> written;
    // A file written in place whose new content is synced, but the backup of
    // its old content could not be removed: its full path; cause says why.
    std::string backupLeft;
    // For BackupNotKept: the state folder meant for the copy, and what makes
    // it unusable; when nothing does, writing the copy there failed for
    // backupCause, or, when that is None, the copy could not be locked. For
    // a folder that cannot be made or opened, backupCause is the cause there.
    // The system's words are in systemText.
    std::string backupFolder;
    StateFolderProblem backupFolderProblem = StateFolderProblem::None;
    FileCause backupCause = FileCause::None;

    bool Succeeded() const { return cause == FileCause::None; }
};

// The cause in plain English, e.g. "Permission denied".
std::string DescribeFileOutcome(const FileOutcome& outcome);

struct FileContent {
    FileOutcome outcome;
    // At most the limit's bytes; exceedsLimit tells when the file holds more.
    std::string bytes;
    bool exceedsLimit = false;
    // The regular file read, as it stood before its bytes were read, so
    // that a change during the read counts as a change.
    std::optional<FileStamp> stamp;
};

// Reads a regular file, or the standard input, up to limit bytes. Nothing is
// read from a FIFO, device or socket, so a read never waits on another process.
FileContent ReadFileBytes(FilePath path, std::size_t limit);

// Makes bytes the whole content of the file at path.
// - A new or regular file: the bytes go to a temporary file in the same folder,
//   synced, given the old file's owner, group, mode, ACL and extended
//   attributes, then put in its place. Where that cannot be done (a folder
//   where no file can be made, an owner, ACL or attribute that cannot be
//   given, a file with several hard links) the file is written
//   in place: its old content first goes to a backup file in
//   the private state folder (files/state_folders.h), a lock keeps the program's other writers
//   out (not readers: their locks neither stall nor fail it), and a failed write, sync or
//   close puts the old content back. The backup is removed once the new content is synced;
//   a kill midway leaves it there.
// - A FIFO, a device or a terminal is written into, never replaced; so are the
//   standard output and the process's open files named as /dev/fd/N. In a
//   sticky folder that others may write, a FIFO, device or file is written
//   only when it is this user's or the folder owner's, as the system's
//   protected-FIFO and protected-regular-file rules have it.
// - A name that had no file when it was checked is given only while nothing
//   has it: a file that another program makes meanwhile is never replaced.
// - A folder, or an existing file without any write permission bit (refused
//   even for a user who could override it), is not written.
// Symbolic links are followed as the system's protected-link rule allows,
// checked where they are used: a file or link that takes the name during the
// save is never written into. On any failure the old file is left as it was
// and no temporary file remains; a kill can leave one, which the next save in
// that folder removes.
FileOutcome WriteFileWhole(FilePath path, std::string_view bytes);
