// The map document (.kvd): five header lines, then the 30 map rows, top first,
// each as 180 alphabet characters; every line ends in a line feed alone.
#pragma once

#include <string>
#include <string_view>

#include "core/map_grid.h"
#include "formats/map_parse.h"

// The document the editor starts with and New names, and kvdtool's import
// writes unless told otherwise.
inline constexpr char DEFAULT_DOCUMENT[] = "map.kvd";
inline constexpr char MAPTYPE_MARKER[] = "maptype = pelio";
inline constexpr char MAPDATA_MARKER[] = "mapdata =";
inline constexpr int MAP_DOCUMENT_BYTES = 48 + MAP_ROWS * (MAP_COLUMNS + 1);

// The document of a map, in the one form the editor saves.
std::string MapDocumentText(const MapCodes& map);

// Reads a map out of a document. It needs a line starting with MAPTYPE_MARKER
// and one starting with MAPDATA_MARKER, anywhere and in either order (the
// first is looked for first); the 30 lines after the first MAPDATA_MARKER line
// are the rows, and whatever is short or missing there gives code 0.
MapParse ParseMapDocument(std::string_view text);
