// PNG files read back through libpng's own reader, for the tests of the
// pictures that the programs write.
#pragma once

#include <string>
#include <vector>

#include "picture/pixels.h"

struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<Colour> colours;  // row by row
};

// Nothing (no pixels) when libpng cannot read the bytes.
PngPixels ReadPng(const std::string& bytes);
