// Writing the map into the game page: the template's lines with the 101
// generated lines of the map in place of its marker line.
#pragma once

#include "platform/file_io.h"

inline constexpr char TEMPLATE_NAME[] = "pelio.kvt";
inline constexpr char PAGE_NAME[] = "game.html";
inline constexpr char INSERT_MARKER[] = "insert_map_data";

inline constexpr int STRIPE_COLUMNS = 60;
inline constexpr int STRIPE_COUNT = 3;
inline constexpr int PAGE_BODY_BYTES = 8939;

// Codes from here on are written to a page as code 0: the game has no such parts.
inline constexpr int FIRST_CODE_NOT_ON_PAGE = 66;

// Reads TEMPLATE_NAME and writes PAGE_NAME, both in the current folder.
bool ExportPage();

// The page is: the template's lines before its first marker line, the body,
// and the template's lines after the marker line; a template without one is
// followed by the body alone. The template is read once and the page written
// once, whole. A missing or unreadable template warns MSG_FILE_MISSING, one too
// large for the line table MSG_WRONG_FORMAT, and a page that cannot be written
// MSG_WRITE_FAILED; in each case an existing page is left as it was and the
// result is false.
bool ExportPageWith(FilePath templatePath, FilePath pagePath);
