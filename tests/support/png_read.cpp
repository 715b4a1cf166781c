// Reading through libpng's simplified interface, as plain RGB.
#include "tests/support/png_read.h"

#include <png.h>

#include <cstdint>

// Gives an empty PngPixels (0 x 0, no colours) when either libpng step fails.
PngPixels ReadPng(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return {};
    }
    // Setting RGB after the header is read makes libpng convert whatever the file stores into
    // three bytes per pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for rows packed at their minimal width, so the buffer is plain rows
    // of RGB triples.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        return {};
    }
    PngPixels pixels{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    // Walks the buffer three bytes at a time; the i + 2 test stops before any incomplete trailing
    // triple.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        pixels.colours.push_back(RgbColour(rgb[i], rgb[i + 1], rgb[i + 2]));
    }
    return pixels;
}
