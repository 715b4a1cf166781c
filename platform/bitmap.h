// Bitmaps in memory, made from the header block and pixel bytes of a BMP picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/bmp_layout.h"

// A colour as 0x00BBGGRR.
using Colour = std::uint32_t;
inline constexpr Colour INVALID_COLOUR = 0xFFFFFFFF;

constexpr Colour RgbColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 |
           static_cast<Colour>(blue) << 16;
}

// 0 is no bitmap. A handle is never reused: a deleted bitmap's handle draws nothing.
using BitmapHandle = std::uint32_t;
inline constexpr BitmapHandle NO_BITMAP = 0;

// The bit counts of the uncompressed pictures CreateDibBitmap makes.
bool IsDibBitCountSupported(std::uint32_t bitCount);

// headerBlock: a 40-byte BMP info header followed by the full palette of its
// bit count (2, 16 or 256 four-byte entries; none above 8 bits). pixelStore:
// the rows as a BMP file stores them, each padded to 4 bytes. Only
// uncompressed pictures of 1, 4, 8, 16, 24 or 32 bits, bottom-up or top-down,
// are made; NO_BITMAP for anything else or when the bytes are too few.
BitmapHandle CreateDibBitmap(std::span<const std::uint8_t> headerBlock,
                             std::span<const std::uint8_t> pixelStore);

BitmapHandle CreateSolidBitmap(int width, int height, Colour colour);

// A new bitmap of at least width x height pixels: the bitmap's own pixels at
// its top-left, colour wherever it does not reach. The bitmap is kept.
// NO_BITMAP for no bitmap.
BitmapHandle PadBitmap(BitmapHandle bitmap, int width, int height, Colour colour);
void DeleteBitmap(BitmapHandle bitmap);

// The pixel at (x, y) with (0, 0) the top-left corner as shown; INVALID_COLOUR
// outside the bitmap or for no bitmap.
Colour BitmapPixel(BitmapHandle bitmap, int x, int y);

// The bitmap's pixels to copy from (platform/canvas.h), valid until it is
// deleted; none for no bitmap.
struct PixelSource;
PixelSource BitmapPixels(BitmapHandle bitmap);
