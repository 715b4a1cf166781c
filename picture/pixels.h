// Colours, rectangles and planes of pixels: what every picture and every
// drawing shares. A colour is 0xRRGGBB, and a pixel in memory the same with
// 0xFF above it (the layout the screen's surfaces use), so nothing is
// converted on the way to the screen or to a picture file.
#pragma once

#include <cstddef>
#include <cstdint>

using Colour = std::uint32_t;
inline constexpr Colour INVALID_COLOUR = 0xFFFFFFFF;

constexpr Colour RgbColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<Colour>(red) << 16 | static_cast<Colour>(green) << 8 | blue;
}

constexpr std::uint8_t RedOf(Colour colour) {
    return static_cast<std::uint8_t>(colour >> 16);
}
constexpr std::uint8_t GreenOf(Colour colour) {
    return static_cast<std::uint8_t>(colour >> 8);
}
constexpr std::uint8_t BlueOf(Colour colour) {
    return static_cast<std::uint8_t>(colour);
}

constexpr std::uint32_t PixelOfColour(Colour colour) {
    return 0xFF000000U | colour;
}

constexpr Colour ColourOfPixel(std::uint32_t pixel) {
    return pixel & 0x00FFFFFFU;
}

// The width and height of a picture.
struct PictureSize {
    int width;
    int height;
};

// A rectangle of pixels: left and top are inside it, right and bottom are not.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;
};

// 32-bit pixels, each row stride pixels after the one before.
struct PixelPlane {
    std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

// The same, read only: the pixels a copy takes.
struct PixelSource {
    const std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};
