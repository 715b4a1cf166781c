// The editor's four file operations on the one map: each reads, parses or
// renders, writes, and on failure shows the editor's one warning through
// ShowFileWarning and leaves the map and the files as they were.
#pragma once

#include <string_view>

#include "platform/file_io.h"

inline constexpr int WORK_PATH_BYTES = 256;

// The code page 932 path that the file operation in progress reads or writes,
// at most 255 bytes; the editor's commands fill it before each call.
extern char WorkPath[WORK_PATH_BYTES];

// WorkPath := path, cut to 255 bytes.
void SetWorkPath(std::string_view path);

// Writes the whole grid to WorkPath; true when it was written.
bool SaveMapDocument();

// Reads the document at WorkPath into the grid; true when it was read.
bool LoadMapDocument();

// Reads the page at WorkPath into the grid; true when it was read.
bool ImportPage();

// Reads "pelio.kvt" and writes "game.html", both in the current folder.
bool ExportPage();
