// Reading a text file into the line table and writing OutputText to a file.
#pragma once

#include "platform/file_io.h"

inline constexpr int WORK_PATH_BYTES = 256;

// The code page 932 path that the file operation in progress reads or writes,
// at most 255 bytes; the editor's commands fill it before each call.
extern char WorkPath[WORK_PATH_BYTES];

// WorkPath as a path to open.
FilePath WorkPathFile();

// InputText := the first bytes of the file, zero-filled behind them, split
// into the table. False, with InputText zeroed and the table unchanged, when
// the file cannot be opened or read.
bool ReadFileLines(FilePath path);

// ReadFileLines for a file that a format operation needs whole: warns
// MSG_FILE_MISSING when it cannot be read and MSG_WRONG_FORMAT when it does
// not fit the line table, and gives false in both cases.
bool ReadWholeFileLines(FilePath path);

// Makes the string in OutputText the whole content of the file. False, with
// the old file kept as it was, when it cannot be written.
bool WriteOutputText(FilePath path);
