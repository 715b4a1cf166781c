// The reader of BMP pictures: bytes in memory and limits in, plain pixels or
// the reason there are none out. Uncompressed pictures of 1, 4, 8, 16, 24 or
// 32 bits, bottom-up or top-down, with the 40-byte info header or a longer
// one; 16 bits are 5 to a channel and 32 bits blue, green, red and a byte
// left unused, as the info header's own form defines them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "files/file_io.h"

enum class BmpProblem {
    None,
    NotBmp,           // too short for the two headers, or no "BM"
    OldHeader,        // an info header shorter than 40 bytes
    Compressed,       // biCompression other than none
    Planes,           // biPlanes other than 1
    BitCount,         // other than 1, 4, 8, 16, 24 or 32
    NoPixels,         // a width below 1 or a height of 0
    TooLarge,         // beyond the limits
    PaletteMissing,   // the file ends inside the palette
    PixelsMissing,    // the pixel data is shorter than the header says
    NotEnoughMemory,  // for the decoded picture
};

struct BmpLimits {
    std::int64_t maxSide;    // pixels, across and down
    std::int64_t maxPixels;  // across times down
};

// The picture row by row from its top-left pixel, each pixel 0xFFRRGGBB;
// no pixels unless problem is None.
struct BmpDecoding {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    BmpProblem problem = BmpProblem::None;
};

// The whole palette of the bit count is read, whatever biClrUsed says. The
// file must hold every row the width and height call for; of them, a
// biSizeImage of 0 or beyond their size reads them all, and a smaller one
// leaves the rest zero. Every field is checked before anything is allocated,
// so that a short file claiming a large picture is refused at once.
// Decoding runs out of memory without a crash and says so.
BmpDecoding DecodeBmp(std::span<const std::uint8_t> file, const BmpLimits& limits);

// What became of reading a BMP file: file says why it could not be read
// (nothing read beyond maxFileBytes: TooLarge), else the decoding.
struct BmpFileReading {
    FileOutcome file;
    BmpDecoding picture;
};

BmpFileReading ReadBmpFile(FilePath path, std::size_t maxFileBytes, const BmpLimits& limits);
