// The page import written as the plain scan it stands for, each of the 90 keys
// tried at every position of every line: the model that the import's single
// pass over each line is held against, in the tests and in the fuzz target.
#pragma once

#include <string_view>

#include "core/map_grid.h"

// The map that the plain scan reads out of a page's text; the page's tag is
// not looked for.
MapCodes PlainScanPage(std::string_view text);
