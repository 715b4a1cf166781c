// BMP files built in memory for tests, with a known colour at every pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct BmpShape {
    int bitCount;  // 1, 4, 8, 16, 24 or 32
    int width;
    int height;                     // negative: rows stored top-down
    std::uint32_t coloursUsed = 0;  // biClrUsed; when not 0, only that many entries are written
    std::uint32_t gapBytes = 0;     // between the palette and the pixel data
    std::optional<std::uint32_t> sizeImage =
        std::nullopt;             // biSizeImage; the exact pixel bytes when not given
    std::uint32_t infoSize = 40;  // biSize; a longer header is padded with zeros
    std::uint32_t compression = 0;
};

std::vector<std::uint8_t> BuildBmp(const BmpShape& shape);

// A colour as 0xRRGGBB: what the decoder writes under 0xFF, and pictures' Colour.
using BmpColour = std::uint32_t;

constexpr BmpColour BmpRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<BmpColour>(red) << 16 | static_cast<BmpColour>(green) << 8 | blue;
}

// The colour that the picture shows at (x, y), (0, 0) the top-left pixel.
BmpColour ExpectedColour(const BmpShape& shape, int x, int y);

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The first size bytes.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size);

// The four bytes at offset set to value, little-endian.
std::vector<std::uint8_t> WithField(std::vector<std::uint8_t> bytes, std::size_t offset,
                                    std::uint32_t value);
