// Files as bytes: reading an existing file whole, and writing a file whole so
// that a failed write never leaves a damaged or half-written file. Every
// operation gives an outcome that carries the system's cause of a failure.
// Qt-free; the implementation converts the path to the native file name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the bytes of a path are to be taken. The editor's paths are code page
// 932 text, like all its text; a command-line tool gets the system's own bytes.
enum class PathKind { Cp932Text, NativeBytes };

struct FilePath {
    std::string_view text;
    PathKind kind;
};

// Why a file could not be read or written.
enum class FileCause {
    None,
    NoSuchFile,
    IsFolder,
    PermissionDenied,
    ReadOnlyFileSystem,
    NoSpace,
    FileTooLarge,
    // Not convertible to a file name exactly, empty, or too long for the system.
    UnusableName,
    // Anything else: systemText holds the system's own words.
    Other,
};

struct FileOutcome {
    FileCause cause = FileCause::None;
    std::string systemText;

    bool Succeeded() const { return cause == FileCause::None; }
};

// The cause in plain English, e.g. "Permission denied".
std::string DescribeFileOutcome(const FileOutcome& outcome);

struct FileContent {
    FileOutcome outcome;
    // At most the limit's bytes; exceedsLimit tells when the file holds more.
    std::string bytes;
    bool exceedsLimit = false;
};

// Reads an existing file, opened for reading only, up to limit bytes.
FileContent ReadFileBytes(FilePath path, std::size_t limit);

// Makes bytes the whole content of the file at path. They go to a temporary
// file in the same folder, which then replaces the target; an existing file in
// a folder where no temporary file can be made is written in place instead,
// its old bytes put back if that write fails. A folder, or an existing file
// without any write permission bit (refused even for a user who could override
// it), is not written. On any failure the old file is left as it was and no
// temporary file remains.
FileOutcome WriteFileWhole(FilePath path, std::string_view bytes);
