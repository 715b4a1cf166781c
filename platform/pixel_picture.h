// A picture as plain pixels, row by row from the top-left one, each a Colour
// (0x00BBGGRR): what a program changes by itself before the picture is saved.
// Qt-free.
#pragma once

#include <vector>

#include "platform/bitmap.h"

struct PixelPicture {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // width * height

    Colour& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
