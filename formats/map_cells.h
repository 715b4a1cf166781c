// A map as one line per cell, "column,row character", row by row from the
// top and each row from the left: for git's textconv, so that a diff of two
// maps shows the cells that changed rather than whole rows.
#pragma once

#include <string>

#include "core/map_grid.h"

std::string MapCellsText(const MapCodes& map);
