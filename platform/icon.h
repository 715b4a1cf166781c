// A small picture for a window's icon, given as palette indexes.
#pragma once

#include <span>

#include "picture/pixels.h"

struct IconImage {
    std::span<const Colour> palette;
    std::span<const char* const> rows;  // one hexadecimal digit, a palette index, per pixel
};
