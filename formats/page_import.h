// Reading the map back out of the PARAM lines of a page.
#pragma once

#include <string_view>

#include "platform/file_io.h"

inline constexpr char PAGE_TAG[] = "<HTML>";

// The editor's Open takes a file whose name ends in a lower-case "l" for a page.
bool IsPageName(std::string_view name);

// The key of a stripe and row, e.g. map0-7 and a double quote; the quote keeps
// the key of row 1 from matching inside the name of row 10.
inline constexpr int PAGE_KEY_BYTES = 16;
int FormatPageKey(char (&key)[PAGE_KEY_BYTES], int stripe, int row);

// Where the key first stands in the line, with at least one character after
// it; -1 when it does not.
int FindPageKey(const char* line, const char* key, int keyLength);

// Where the value of a line holding a key starts: two bytes after the second
// equals sign counted from keyLength + 1, or three when a double quote stands
// there; -1 when there are fewer than two.
int FindValueStart(const char* line, int keyLength);

// The byte of a line slot at position, or 0 past the slot's end.
char LineByteAt(const char* line, int position);

// Reads the page at WorkPath into the grid. The page needs a line starting
// with PAGE_TAG; each map row of each stripe then comes from the last line
// holding its key with a value, and every cell without one gets code 0. A
// missing or unreadable page warns MSG_FILE_MISSING, a page without the tag or
// too large for the line table MSG_WRONG_FORMAT; the grid is then untouched
// and the result is false.
bool ImportPage();
bool ImportPageFrom(FilePath path);
