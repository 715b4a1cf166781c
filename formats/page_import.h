// Reading the map back out of the PARAM lines of a page.
#pragma once

#include <string_view>

#include "formats/map_parse.h"

inline constexpr char PAGE_TAG[] = "<HTML>";

// The editor's Open takes a file whose name ends in a lower-case "l" for a page.
bool IsPageName(std::string_view name);

// Reads the map out of a page. The page needs a line starting with PAGE_TAG.
// The key of stripe s and row r is "map", s, a hyphen, r and a double quote
// (the quote keeps the key of row 1 from matching inside the name of row 10),
// found anywhere in a line with at least one character after it, except where
// it ends a value read for a key further left: it starts within that value's
// 60 bytes and its quote is the first one from the value's start. Its value
// starts two bytes after the second equals sign counted from the key's length
// plus one, or three when a double quote stands there; bytes past the line's
// end read as zero bytes. The last line holding a key with a value gives that
// row of that stripe; every cell without one gets code 0.
MapParse ParsePage(std::string_view text);
