/*
 * Builds BMP files byte by byte from a BmpShape: file header, info header, palette, optional gap,
 * then padded pixel rows. Every pixel is computed from its position, so ExpectedColour can tell a
 * decoder test which colour belongs at each (x, y). BuildBmp and ExpectedColour share
 * PaletteIndex, PaletteColour and Pixel555, so both give the same colour for every bit depth.
 * WriteBytes, Cut and WithField let tests save a file, truncate it, or change one header field.
 */
#include "tests/support/bmp_file.h"

#include <cstdlib>
#include <fstream>

namespace {

// Only depths up to 8 have a palette. A coloursUsed of 0 means the full 1 << bitCount entries, for
// example 16 at 4 bits.
int PaletteEntries(const BmpShape& shape) {
    if (shape.bitCount > 8) {
        return 0;
    }
    return shape.coloursUsed != 0 ? static_cast<int>(shape.coloursUsed) : 1 << shape.bitCount;
}

// Indexed pictures use only the entries they write, so every pixel has a known colour.
int PaletteIndex(const BmpShape& shape, int x, int y) {
    // With 16 entries, (5, 2) gives (5 + 6) % 16 = 11. Taking the index modulo the entry count
    // means a palette shortened by coloursUsed is never read past its end.
    return (x + 3 * y) % PaletteEntries(shape);
}

BmpColour PaletteColour(int index) {
    // Index 3 gives red 3, green 252 and blue 3 * 7 + 11 = 32. The blue value wraps through the
    // uint8_t cast for larger indexes.
    return BmpRgb(static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(255 - index),
                  static_cast<std::uint8_t>(index * 7 + 11));
}

// Five bits a channel; a channel v shows as v * 8.
std::uint16_t Pixel555(int x, int y) {
    // Red comes from x, green from y and blue from x + y, each kept to five bits. For example,
    // (33, 2) gives red 1, green 2 and blue 3.
    return static_cast<std::uint16_t>((x & 31) << 10 | (y & 31) << 5 | ((x + y) & 31));
}

// Stores the low size bytes of value, least significant first.
void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value,
         std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

}  // namespace

BmpColour ExpectedColour(const BmpShape& shape, int x, int y) {
    switch (shape.bitCount) {
        case 16: {
            const std::uint16_t pixel = Pixel555(x, y);
            // Each five-bit channel is scaled by 8, so 31 shows as 248.
            return BmpRgb(static_cast<std::uint8_t>((pixel >> 10 & 31) * 8),
                          static_cast<std::uint8_t>((pixel >> 5 & 31) * 8),
                          static_cast<std::uint8_t>((pixel & 31) * 8));
        }
        case 24:
        case 32:
            // Red and green are x and y cut to eight bits by the cast. Blue becomes 110 from
            // column 256 on, so columns 256 apart still differ.
            return BmpRgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                          static_cast<std::uint8_t>(10 + 100 * (x >> 8)));
        default:
            return PaletteColour(PaletteIndex(shape, x, y));
    }
}

std::vector<std::uint8_t> BuildBmp(const BmpShape& shape) {
    const int rows = std::abs(shape.height);
    // Rows are padded to a multiple of 4 bytes. For example, 5 pixels at 24 bits make 120 bits,
    // and (120 + 31) / 32 * 4 = 16 bytes.
    const std::size_t rowBytes =
        (static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.bitCount) + 31) /
        32 * 4;
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(rows);
    const auto paletteBytes = static_cast<std::size_t>(PaletteEntries(shape)) * 4;
    // The pixels start after the 14-byte file header, the info header of infoSize bytes, the
    // palette and the gap.
    const std::size_t offBits = 14 + shape.infoSize + paletteBytes + shape.gapBytes;
    std::vector<std::uint8_t> bytes(offBits + pixelBytes, 0);

    bytes[0] = 'B';
    bytes[1] = 'M';
    Put(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    Put(bytes, 10, static_cast<std::uint32_t>(offBits), 4);
    Put(bytes, 14, shape.infoSize, 4);
    Put(bytes, 18, static_cast<std::uint32_t>(shape.width), 4);
    Put(bytes, 22, static_cast<std::uint32_t>(shape.height), 4);
    Put(bytes, 26, 1, 2);
    Put(bytes, 28, static_cast<std::uint32_t>(shape.bitCount), 2);
    Put(bytes, 30, shape.compression, 4);
    // A given sizeImage is written as it stands, even when it disagrees with the real pixel byte
    // count.
    Put(bytes, 34, shape.sizeImage.value_or(static_cast<std::uint32_t>(pixelBytes)), 4);
    // The fields between offset 38 and 45, and any info header bytes past 40, stay zero.
    Put(bytes, 46, shape.coloursUsed, 4);

    const std::size_t paletteStart = 14 + shape.infoSize;
    for (int i = 0; i < PaletteEntries(shape); ++i) {
        const BmpColour colour = PaletteColour(i);
        const std::size_t entry = paletteStart + 4 * static_cast<std::size_t>(i);
        // Low byte first turns 0xRRGGBB into blue, green, red, and the fourth byte of each entry
        // stays zero.
        Put(bytes, entry, colour, 3);  // blue, green, red
    }

    for (int y = 0; y < rows; ++y) {
        // With a positive height the bottom picture row is stored first, so picture row y goes to
        // stored row rows - 1 - y.
        const int storedRow = shape.height < 0 ? y : rows - 1 - y;
        const std::size_t row = offBits + rowBytes * static_cast<std::size_t>(storedRow);
        for (int x = 0; x < shape.width; ++x) {
            const auto column = static_cast<std::size_t>(x);
            const BmpColour colour = ExpectedColour(shape, x, y);
            switch (shape.bitCount) {
                case 1:
                case 4:
                case 8: {
                    const auto bit = column * static_cast<std::size_t>(shape.bitCount);
                    // Indexes are packed from the high bits of each byte. At 4 bits, column 1
                    // starts at bit 4, and its shift is 8 - 4 - 4 = 0, putting it in the low
                    // nibble.
                    const int shift = 8 - shape.bitCount - static_cast<int>(bit % 8);
                    bytes[row + bit / 8] |=
                        static_cast<std::uint8_t>(PaletteIndex(shape, x, y) << shift);
                    break;
                }
                case 16:
                    Put(bytes, row + 2 * column, Pixel555(x, y), 2);
                    break;
                default: {
                    // Pixels take 3 bytes at 24 bits and 4 bytes at 32 bits; the fourth byte of a
                    // 32-bit pixel stays zero.
                    const std::size_t step = static_cast<std::size_t>(shape.bitCount) / 8;
                    Put(bytes, row + step * column, colour, 3);  // blue, green, red
                    break;
                }
            }
        }
    }
    return bytes;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> WithField(std::vector<std::uint8_t> bytes, std::size_t offset,
                                    std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return bytes;
}
