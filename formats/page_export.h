// Writing the map into the game page: the template's lines with the 101
// generated lines of the map in place of its marker line.
#pragma once

#include <string>
#include <string_view>

#include "core/map_grid.h"

inline constexpr char TEMPLATE_NAME[] = "pelio.kvt";
inline constexpr char PAGE_NAME[] = "game.html";
inline constexpr char INSERT_MARKER[] = "insert_map_data";

inline constexpr int STRIPE_COLUMNS = 60;
inline constexpr int STRIPE_COUNT = 3;
inline constexpr int PAGE_BODY_BYTES = 8939;

// Codes from here on are written to a page as code 0: the game has no such parts.
inline constexpr int FIRST_CODE_NOT_ON_PAGE = 66;

// The page: the template's lines before its first marker line, the body, and
// the template's lines after the marker line, each line followed by a line
// feed; a template without a marker line is followed by the body alone.
// Template lines pass through byte for byte, whatever their length.
std::string PageText(std::string_view templateText, const MapCodes& map);
