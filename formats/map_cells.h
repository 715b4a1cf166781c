// A map as one line per cell, "column,row character", row by row from the
// top and each row from the left: for git's textconv, so that a diff of two
// maps shows the cells that changed rather than whole rows.
#pragma once

#include <string>

#include "core/map_grid.h"
#include "formats/map_files.h"

std::string MapCellsText(const MapCodes& map);

// What git is shown of a file that was read, whether or not it is a map: the
// cells of a whole map; otherwise one line that says why not, starting with
// "kvdtool cells:" so that no cell line can look like it, then the bytes as
// they were read, so that a history holding such a file is still shown. The
// read must have got the file's bytes: done, or refused for its format.
std::string FileCellsText(const MapFileRead& read, bool page);
