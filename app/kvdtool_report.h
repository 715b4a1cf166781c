// How kvdtool names its files and ends a command: its exit statuses, and one
// line on standard error for a failed file operation, naming the file, what
// was being done and the system's cause.
#pragma once

#include "formats/map_files.h"

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_USAGE = 2;

// A file name as the system gave it; "-" is the standard input or output.
FilePath ToolPath(const char* path);

// EXIT_OK for an outcome that succeeded; otherwise tells the failure, with
// readKind ("map document", "template", ...) naming a file that was read.
int ReportOutcome(const OperationOutcome& outcome, const char* readKind);
