// Bitmaps in memory: pictures decoded from BMP files (platform/bmp_decoder.h),
// solid or padded ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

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

// NO_BITMAP for no pixels, and when there is not enough memory for them.
BitmapHandle CreateSolidBitmap(int width, int height, Colour colour);

// A new bitmap of at least width x height pixels: the bitmap's own pixels at
// its top-left, colour wherever it does not reach. The bitmap is kept.
// NO_BITMAP for no bitmap, and when there is not enough memory for the new one.
BitmapHandle PadBitmap(BitmapHandle bitmap, int width, int height, Colour colour);
void DeleteBitmap(BitmapHandle bitmap);

// The pixel at (x, y) with (0, 0) the top-left corner as shown; INVALID_COLOUR
// outside the bitmap or for no bitmap.
Colour BitmapPixel(BitmapHandle bitmap, int x, int y);

// The bitmap's pixels to copy from (platform/canvas.h), valid until it is
// deleted; none for no bitmap.
struct PixelSource;
PixelSource BitmapPixels(BitmapHandle bitmap);
