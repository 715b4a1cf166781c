// Checking a BMP file's headers once, then decoding its pixels with Qt's own
// reader from a file assembled in memory with exactly the fields checked.
#include "platform/bmp_decoder.h"

#include <QByteArray>
#include <QImage>
#include <cstring>
#include <limits>
#include <new>

#include "platform/bmp_layout.h"
#include "platform/platform_internal.h"

namespace {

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

void WriteField(QByteArray& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[static_cast<qsizetype>(offset + i)] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

BmpDecoding Refused(BmpProblem problem) {
    return {NO_BITMAP, problem};
}

}  // namespace

BmpDecoding DecodeBmp(std::span<const std::uint8_t> file, const BmpLimits& limits) {
    if (file.size() < BMP_FILE_HEADER_SIZE + BITMAP_INFO_HEADER_SIZE || file[0] != 'B' ||
        file[1] != 'M') {
        return Refused(BmpProblem::NotBmp);
    }
    const std::uint64_t offBits = ReadBmpField(file, BMP_OFF_BITS_FIELD, 4);
    // A longer info header of a later form starts with the same 40 bytes.
    const std::span<const std::uint8_t> info = file.subspan(BMP_FILE_HEADER_SIZE);
    const std::uint64_t infoSize = ReadBmpField(info, BMP_INFO_SIZE_FIELD, 4);
    const auto width = static_cast<std::int32_t>(ReadBmpField(info, BMP_WIDTH_FIELD, 4));
    const auto height = static_cast<std::int32_t>(ReadBmpField(info, BMP_HEIGHT_FIELD, 4));
    const std::uint32_t planes = ReadBmpField(info, BMP_PLANES_FIELD, 2);
    const std::uint32_t bitCount = ReadBmpField(info, BMP_BIT_COUNT_FIELD, 2);
    const std::uint64_t sizeImage = ReadBmpField(info, BMP_SIZE_IMAGE_FIELD, 4);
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
    if (width > limits.maxSide || rows > limits.maxSide || width * rows > limits.maxPixels) {
        return Refused(BmpProblem::TooLarge);
    }

    const std::size_t paletteBytes = BmpPaletteBytes(bitCount);
    const std::uint64_t paletteStart = BMP_FILE_HEADER_SIZE + infoSize;
    if (paletteStart + paletteBytes > file.size()) {
        return Refused(BmpProblem::PaletteMissing);
    }
    const std::uint64_t storeBytes =
        BmpRowBytes(static_cast<std::uint64_t>(width), bitCount) * static_cast<std::uint64_t>(rows);
    // Every row the width and height call for is in the file, whatever
    // biSizeImage says.
    if (offBits > file.size() || storeBytes > file.size() - offBits) {
        return Refused(BmpProblem::PixelsMissing);
    }
    const std::uint64_t readBytes =
        sizeImage == 0 || sizeImage > storeBytes ? storeBytes : sizeImage;

    // The picture as Qt's reader takes it: the 40-byte header as checked, the
    // whole palette, then every row, the part not in the file left zero.
    const std::uint64_t pixelStart = BMP_FILE_HEADER_SIZE + BITMAP_INFO_HEADER_SIZE + paletteBytes;
    const std::uint64_t assembledBytes = pixelStart + storeBytes;
    if (assembledBytes > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return Refused(BmpProblem::TooLarge);
    }
    // Qt's reader, handed only fields checked above, fails only where it
    // cannot allocate the picture; a QByteArray without memory throws.
    try {
        QByteArray assembled(static_cast<qsizetype>(assembledBytes), '\0');
        assembled[0] = 'B';
        assembled[1] = 'M';
        WriteField(assembled, BMP_FILE_SIZE_FIELD, static_cast<std::uint32_t>(assembledBytes));
        WriteField(assembled, BMP_OFF_BITS_FIELD, static_cast<std::uint32_t>(pixelStart));
        char* header = assembled.data() + BMP_FILE_HEADER_SIZE;
        std::memcpy(header, info.data(), BITMAP_INFO_HEADER_SIZE);
        std::memcpy(header + BITMAP_INFO_HEADER_SIZE, file.data() + paletteStart, paletteBytes);
        WriteField(assembled, BMP_FILE_HEADER_SIZE + BMP_INFO_SIZE_FIELD, BITMAP_INFO_HEADER_SIZE);
        WriteField(assembled, BMP_FILE_HEADER_SIZE + BMP_SIZE_IMAGE_FIELD,
                   static_cast<std::uint32_t>(storeBytes));
        WriteField(assembled, BMP_FILE_HEADER_SIZE + BMP_COLOURS_USED_FIELD, 0);
        WriteField(assembled, BMP_FILE_HEADER_SIZE + BMP_COLOURS_IMPORTANT_FIELD, 0);
        std::memcpy(assembled.data() + pixelStart, file.data() + offBits,
                    static_cast<std::size_t>(readBytes));
        const BitmapHandle bitmap = StoreBitmap(QImage::fromData(assembled, "BMP"));
        return {bitmap, bitmap == NO_BITMAP ? BmpProblem::NotEnoughMemory : BmpProblem::None};
    } catch (const std::bad_alloc&) {
        return Refused(BmpProblem::NotEnoughMemory);
    }
}
