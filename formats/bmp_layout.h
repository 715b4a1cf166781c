// The layout of a BMP file's headers and pixel rows, and the reader of their
// little-endian fields: for the decoder, and for the pictures written as BMP.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The file header comes first: "BM", the file's size, the offset of the pixel data.
inline constexpr std::size_t BMP_FILE_HEADER_SIZE = 14;
inline constexpr std::size_t BMP_FILE_SIZE_FIELD = 2;
inline constexpr std::size_t BMP_OFF_BITS_FIELD = 10;

// The info header (BITMAPINFOHEADER) follows it; offsets of its fields.
inline constexpr std::size_t BITMAP_INFO_HEADER_SIZE = 40;
inline constexpr std::size_t BMP_INFO_SIZE_FIELD = 0;
inline constexpr std::size_t BMP_WIDTH_FIELD = 4;
inline constexpr std::size_t BMP_HEIGHT_FIELD = 8;
inline constexpr std::size_t BMP_PLANES_FIELD = 12;     // 2 bytes
inline constexpr std::size_t BMP_BIT_COUNT_FIELD = 14;  // 2 bytes; every other field 4
inline constexpr std::size_t BMP_COMPRESSION_FIELD = 16;
inline constexpr std::size_t BMP_SIZE_IMAGE_FIELD = 20;
inline constexpr std::size_t BMP_X_PELS_PER_METER_FIELD = 24;
inline constexpr std::size_t BMP_Y_PELS_PER_METER_FIELD = 28;

inline constexpr std::uint32_t BI_RGB = 0;  // uncompressed

// The little-endian number in size bytes at offset; the caller has made sure
// the bytes are there.
inline std::uint32_t ReadBmpField(std::span<const std::uint8_t> bytes, std::size_t offset,
                                  std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i > 0; --i) {
        value = value << 8 | bytes[offset + i - 1];
    }
    return value;
}

// The whole palette of a bit count, four bytes an entry; none above 8 bits.
constexpr std::size_t BmpPaletteBytes(std::uint32_t bitCount) {
    return bitCount <= 8 ? std::size_t{4} << bitCount : 0;
}

// A row of pixels, padded to whole 32-bit words.
constexpr std::uint64_t BmpRowBytes(std::uint64_t width, std::uint32_t bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}
