// Files as bytes: reading the start of an existing file, and writing a file
// whole so that a failed write never leaves a damaged or half-written file.
// Qt-free; the implementation converts the path to the native file name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// How the bytes of a path are to be taken. The editor's paths are code page
// 932 text, like all its text; a command-line tool gets the system's own bytes.
enum class PathKind { Cp932Text, NativeBytes };

struct FilePath {
    std::string_view text;
    PathKind kind;
};

// False when the path cannot be converted to a file name exactly (not code
// page 932 text, or for native bytes not in the system's encoding): such a
// path is refused by both operations below, never replaced by another name.
bool IsConvertiblePath(FilePath path);

// Opens an existing file for reading only and reads up to capacity bytes of it
// into buffer. Gives the number of bytes read, or -1 when the path cannot be
// converted to a file name, the file cannot be opened (missing, unreadable, a
// folder) or reading fails.
long long ReadFileStart(FilePath path, char* buffer, std::size_t capacity);

// The whole content of an existing file, opened for reading only. Nothing when
// the path cannot be converted, the file cannot be read, or it holds more than
// maxBytes.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(FilePath path, std::size_t maxBytes);

// Makes bytes the whole content of the file at path: they go to a temporary
// file in the same folder, which then replaces the target. False when the path
// cannot be converted, the target is a folder or read-only (no write permission
// bit, which also holds for a user who could override it), or anything in the
// writing fails; the old file is then left as it was and no temporary remains.
bool WriteFileWhole(FilePath path, std::string_view bytes);
