// A picture of random colours, for tests that must see every pixel kept or
// changed exactly, and a picture's colours row by row to compare.
#pragma once

#include <random>
#include <vector>

#include "picture/pixel_image.h"

inline PixelImage RandomPicture(int width, int height, std::mt19937& random) {
    std::uniform_int_distribution<Colour> colour(0, 0xFFFFFF);
    PixelImage picture = MakePixelImage(width, height, 0).value();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, y, colour(random));
        }
    }
    return picture;
}

inline std::vector<Colour> ColoursOf(const PixelImage& picture) {
    std::vector<Colour> colours;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            colours.push_back(picture.Pixel(x, y));
        }
    }
    return colours;
}
