// The map document (.kvd): five header lines, then the 30 map rows, top first,
// each as 180 alphabet characters; every line ends in a line feed alone.
#pragma once

#include "core/map_grid.h"
#include "platform/file_io.h"

inline constexpr char MAPTYPE_MARKER[] = "maptype = pelio";
inline constexpr char MAPDATA_MARKER[] = "mapdata =";
inline constexpr int MAP_DOCUMENT_BYTES = 48 + MAP_ROWS * (MAP_COLUMNS + 1);

// Writes the whole grid to WorkPath; true when it was written. A failed write
// warns MSG_WRITE_FAILED and keeps the old file.
bool SaveMapDocument();
bool SaveMapDocumentTo(FilePath path);

// Reads the document at WorkPath into the grid. It needs a line starting with
// MAPTYPE_MARKER and one starting with MAPDATA_MARKER, anywhere and in either
// order; the 30 lines after the first MAPDATA_MARKER line are the rows, and
// whatever is short or missing there gives code 0. A missing or unreadable
// file warns MSG_FILE_MISSING, a file without those lines or too large for the
// line table MSG_WRONG_FORMAT; the grid is then left untouched and the result
// is false.
bool LoadMapDocument();
bool LoadMapDocumentFrom(FilePath path);
