// How kvdtool names its files and ends a command: its exit statuses, and one
// line on standard error for a failed file operation, naming the file, what
// was being done and the system's cause.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/map_grid.h"
#include "formats/map_files.h"

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_USAGE = 2;
// diff and merge, as diff(1): 1 tells a difference or a conflict, so a file
// that cannot be read or written is trouble, 2, like wrong usage.
inline constexpr int EXIT_TROUBLE = 2;

// A file name as the system gave it; "-" is the standard input or output.
FilePath ToolPath(const char* path);

// The text in single quotes, as kvdtool names a file or an option in a message.
std::string Quoted(std::string_view text);

// EXIT_OK for an outcome that succeeded; otherwise tells the failure, with
// readKind ("map document", "template", ...) naming a file that was read.
int ReportOutcome(const OperationOutcome& outcome, const char* readKind);

// The file at path read as the editor's Open reads it: a page when its name
// ends in a lower-case "l", else a map document; and that kind in words.
MapFileRead ReadAsOpenDoes(const char* path);
const char* ReadKind(const char* path);

// The map of the file at path, read as ReadAsOpenDoes reads it. Nothing,
// after telling why, when it cannot be read or used.
std::optional<MapCodes> ReadMapOrReport(const char* path);
