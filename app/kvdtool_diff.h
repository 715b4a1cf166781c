// kvdtool diff: the cells that differ between two maps, as rectangles or one
// line per cell, and a picture of the second map with its changes picked out.
#pragma once

#include "app/kvdtool_usage.h"

// Gives 0 when the maps are the same, 1 when they differ, 2 for trouble.
int RunDiff(const Arguments& arguments);
