// What lies behind the details button of the editor's warnings, in Japanese:
// the full name of the file or folder concerned on its own line, then the
// cause, with the system's own words in brackets where it gave them. Code
// page 932 text, as everything the editor shows. Plain C++ without Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/recovery_copies.h"
#include "formats/conflict_markers.h"
#include "formats/editor_files.h"

// A file operation that failed: the file, and why it could not be read,
// used or written; a backup that keeps the old content is the system's name.
// A write in place whose old content could not first be copied into the
// state folder names that folder on the next line, and why. Empty for one
// that was done.
std::string FileOperationDetails(const EditorFileResult& result);

// A chosen path the editor cannot use: shown with "?" for each character
// that code page 932 cannot write, and the first of them, unwritable; or,
// when unwritable is 0, a path over MAX_EDITOR_PATH_BYTES.
std::string UnusableNameDetails(std::string_view shownPath, char32_t unwritable);

// The names of the state folder and of the files in it are the system's,
// shown in code page 932.
//
// Recovery that cannot work: the state folder that cannot be used. A lock
// file that cannot be made in a folder of it, or a file that cannot be
// written there (recovery's copy or a write in place's backup).
std::string StateFolderDetails(const PrivateFolderOpening& opening);
std::string LockFileDetails(std::string_view folder);
std::string FolderWriteDetails(std::string_view folder, const FileOutcome& written);

// A file (shown as shown) that loses cells when it is read: the file, then
// the line of the first place it does so and how.
std::string CellLossDetails(std::string_view shown, const ParseNote& loss);
// Why the conflict markers of the file shown give no merge, and on which line
// (0 for none).
std::string MarkerProblemDetails(std::string_view shown, MarkerProblem problem, std::size_t line);

// The backups that saves killed midway left, one full path a line.
std::string LeftBackupDetails(const std::vector<std::string>& paths);
