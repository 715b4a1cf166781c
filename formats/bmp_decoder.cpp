// Checking a BMP file's headers once, then decoding its rows into pixels.
#include "formats/bmp_decoder.h"

#include <algorithm>
#include <array>
#include <new>

#include "formats/bmp_layout.h"

namespace {

// Each depth accepted here has a path in DecodeRow: 1 and 4 pick bits out of a byte, 8 indexes the
// palette, 16 splits 5-bit channels, and 24 and 32 take the default of a byte per channel.
bool IsSupportedBitCount(std::uint32_t bitCount) {
    switch (bitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        default:
            return false;
    }
}

BmpDecoding Refused(BmpProblem problem) {
    BmpDecoding refused;
    refused.problem = problem;
    return refused;
}

// Alpha is always full; each channel must be below 256 so the shifts do not overlap, which the
// 16-bit path keeps, since 31 * 8 is 248.
std::uint32_t PixelOf(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return 0xFF000000U | red << 16 | green << 8 | blue;
}

// The fields checked, and where the palette and the pixel rows lie.
struct BmpLayout {
    std::uint32_t bitCount;
    int width;
    int rows;
    bool topDown;
    std::size_t paletteStart;
    std::size_t pixelStart;
    // Padded to whole 32-bit words: 3 pixels of 24 bits take 9 bytes but are stored as 12.
    std::size_t rowBytes;
    std::size_t readBytes;  // of the pixel data; the rest reads as zero
};

// One row of the file into pixels. A channel of 5 bits v is widened to
// v * 8, as the system's own readers show such pictures.
void DecodeRow(std::span<const std::uint8_t> row, const BmpLayout& layout,
               const std::array<std::uint32_t, 256>& palette, std::uint32_t* out) {
    const auto width = static_cast<std::size_t>(layout.width);
    switch (layout.bitCount) {
        case 8:
            // A sheet's usual depth: a byte a pixel, no bits to pick out.
            for (std::size_t x = 0; x < width; ++x) {
                out[x] = palette[row[x]];
            }
            return;
        case 1:
        case 4: {
            const std::uint32_t bits = layout.bitCount;
            const std::uint32_t mask = (1U << bits) - 1;
            for (std::size_t x = 0; x < width; ++x) {
                // The leftmost pixel sits in the highest bits: at 4 bits, pixel 3 starts at bit
                // 12, so it is byte 1 shifted by 8 - 4 - 4 = 0, its low nibble; at 1 bit, pixel 0
                // is shifted by 7.
                const std::size_t bit = x * bits;
                const auto shift = static_cast<std::uint32_t>(8 - bits - bit % 8);
                out[x] = palette[row[bit / 8] >> shift & mask];
            }
            return;
        }
        case 16:
            for (std::size_t x = 0; x < width; ++x) {
                // Red is bits 10 to 14, green 5 to 9 and blue 0 to 4; the top bit is ignored, so
                // 0x7FFF gives 248 in each channel.
                const std::uint32_t value = ReadBmpField(row, 2 * x, 2);
                out[x] = PixelOf((value >> 10 & 31) * 8, (value >> 5 & 31) * 8, (value & 31) * 8);
            }
            return;
        default: {
            // A step of 3 or 4 bytes; the bytes are blue, green, red, and in 32-bit pixels the
            // fourth is skipped.
            const std::size_t step = layout.bitCount / 8;
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint8_t* pixel = row.data() + step * x;
                out[x] = PixelOf(pixel[2], pixel[1], pixel[0]);
            }
            return;
        }
    }
}

void DecodePixels(std::span<const std::uint8_t> file, const BmpLayout& layout,
                  std::vector<std::uint8_t>& rowBuffer, std::vector<std::uint32_t>& pixels) {
    std::array<std::uint32_t, 256> palette{};
    // 2, 16 or 256 entries for 1, 4 or 8 bits, and none above, where the palette stays zero and is
    // never read; DecodeBmp has already made sure the entries lie in the file.
    const std::size_t entries = BmpPaletteBytes(layout.bitCount) / 4;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint8_t* entry = file.data() + layout.paletteStart + 4 * i;
        palette[i] = PixelOf(entry[2], entry[1], entry[0]);  // blue, green, red, unused
    }
    const std::span<const std::uint8_t> data = file.subspan(layout.pixelStart, layout.readBytes);
    const auto width = static_cast<std::size_t>(layout.width);
    for (int y = 0; y < layout.rows; ++y) {
        // Bottom-up files store the bottom row first: with 10 rows, output row 0 comes from stored
        // row 9.
        const auto stored = static_cast<std::size_t>(layout.topDown ? y : layout.rows - 1 - y);
        const std::size_t start = stored * layout.rowBytes;
        std::span<const std::uint8_t> row;
        // Rows wholly inside readBytes are read in place; the other branch needs rowBuffer, which
        // DecodeBmp sizes to a row only when readBytes is below the size of all rows, the only
        // case where this branch is reached.
        if (start + layout.rowBytes <= data.size()) {
            row = data.subspan(start, layout.rowBytes);
        } else {
            // A row that biSizeImage cuts short: what it leaves out reads as zero.
            std::fill(rowBuffer.begin(), rowBuffer.end(), std::uint8_t{0});
            if (start < data.size()) {
                const std::span<const std::uint8_t> part = data.subspan(start);
                std::copy(part.begin(), part.end(), rowBuffer.begin());
            }
            row = rowBuffer;
        }
        DecodeRow(row, layout, palette, pixels.data() + static_cast<std::size_t>(y) * width);
    }
}

}  // namespace

BmpDecoding DecodeBmp(std::span<const std::uint8_t> file, const BmpLimits& limits) {
    if (file.size() < BMP_FILE_HEADER_SIZE + BITMAP_INFO_HEADER_SIZE || file[0] != 'B' ||
        file[1] != 'M') {
        return Refused(BmpProblem::NotBmp);
    }
    // Header values are held in 64 bits so that the sums and products checked below cannot wrap.
    const std::uint64_t offBits = ReadBmpField(file, BMP_OFF_BITS_FIELD, 4);
    // A longer info header of a later form starts with the same 40 bytes.
    const std::span<const std::uint8_t> info = file.subspan(BMP_FILE_HEADER_SIZE);
    const std::uint64_t infoSize = ReadBmpField(info, BMP_INFO_SIZE_FIELD, 4);
    const auto width = static_cast<std::int32_t>(ReadBmpField(info, BMP_WIDTH_FIELD, 4));
    const auto height = static_cast<std::int32_t>(ReadBmpField(info, BMP_HEIGHT_FIELD, 4));
    const std::uint32_t planes = ReadBmpField(info, BMP_PLANES_FIELD, 2);
    const std::uint32_t bitCount = ReadBmpField(info, BMP_BIT_COUNT_FIELD, 2);
    const std::uint64_t sizeImage = ReadBmpField(info, BMP_SIZE_IMAGE_FIELD, 4);
    // A negative height marks a top-down picture; its size is taken in 64 bits, so even the lowest
    // 32-bit height turns positive.
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    if (infoSize < BITMAP_INFO_HEADER_SIZE) {
        return Refused(BmpProblem::OldHeader);
    }
    if (ReadBmpField(info, BMP_COMPRESSION_FIELD, 4) != BI_RGB) {
        return Refused(BmpProblem::Compressed);
    }
    if (planes != 1) {
        return Refused(BmpProblem::Planes);
    }
    if (!IsSupportedBitCount(bitCount)) {
        return Refused(BmpProblem::BitCount);
    }
    if (width <= 0 || rows == 0) {
        return Refused(BmpProblem::NoPixels);
    }
    // Each side is checked first, so the product taken in 64 bits is of two values within maxSide.
    if (width > limits.maxSide || rows > limits.maxSide || width * rows > limits.maxPixels) {
        return Refused(BmpProblem::TooLarge);
    }

    const std::size_t paletteBytes = BmpPaletteBytes(bitCount);
    // A longer info header moves the palette along with it, since the palette follows the header's
    // stated size.
    const std::uint64_t paletteStart = BMP_FILE_HEADER_SIZE + infoSize;
    if (paletteStart + paletteBytes > file.size()) {
        return Refused(BmpProblem::PaletteMissing);
    }
    const std::uint64_t rowBytes = BmpRowBytes(static_cast<std::uint64_t>(width), bitCount);
    const std::uint64_t storeBytes = rowBytes * static_cast<std::uint64_t>(rows);
    // Every row the width and height call for is in the file, whatever
    // biSizeImage says.
    if (offBits > file.size() || storeBytes > file.size() - offBits) {
        return Refused(BmpProblem::PixelsMissing);
    }
    const BmpLayout layout{
        .bitCount = bitCount,
        .width = width,
        .rows = static_cast<int>(rows),
        .topDown = height < 0,
        .paletteStart = static_cast<std::size_t>(paletteStart),
        .pixelStart = static_cast<std::size_t>(offBits),
        .rowBytes = static_cast<std::size_t>(rowBytes),
        .readBytes = static_cast<std::size_t>(sizeImage == 0 || sizeImage > storeBytes ? storeBytes
                                                                                       : sizeImage),
    };
    BmpDecoding decoded;
    std::vector<std::uint8_t> rowBuffer;
    // These two resizes are the only allocations, so running out of memory is reported as a
    // problem rather than thrown to the caller.
    try {
        decoded.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
        // The buffer is needed only when biSizeImage cuts the data short.
        rowBuffer.resize(layout.readBytes < storeBytes ? layout.rowBytes : 0);
    } catch (const std::bad_alloc&) {
        return Refused(BmpProblem::NotEnoughMemory);
    }
    DecodePixels(file, layout, rowBuffer, decoded.pixels);
    decoded.width = layout.width;
    decoded.height = layout.rows;
    return decoded;
}

BmpFileReading ReadBmpFile(FilePath path, std::size_t maxFileBytes, const BmpLimits& limits) {
    const FileContent file = ReadFileBytes(path, maxFileBytes);
    // A file beyond maxFileBytes reports TooLarge; any other failed read gives an empty picture
    // with problem None, and the file outcome tells why.
    if (!file.outcome.Succeeded() || file.exceedsLimit) {
        return {file.outcome, Refused(file.exceedsLimit ? BmpProblem::TooLarge : BmpProblem::None)};
    }
    return {file.outcome,
            DecodeBmp({reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()},
                      limits)};
}
