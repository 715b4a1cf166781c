// Reading the tile sheet from its BMP file, and copying the whole sheet.
#include "win/tile_sheet.h"

#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "platform/bmp_layout.h"
#include "platform/file_io.h"

namespace {

// Far beyond any sheet (one needs 320 x 227 pixels), and low enough that a
// broken file cannot make the editor take memory without end.
constexpr std::int64_t MAX_SHEET_SIDE = 16384;
constexpr std::int64_t MAX_SHEET_PIXELS = 16 * 1024 * 1024;
constexpr std::size_t MAX_SHEET_FILE_BYTES = 128 * 1024 * 1024;

// Room for the 40-byte info header and a palette of 256 four-byte entries.
constexpr std::size_t HEADER_BLOCK_SIZE = BITMAP_INFO_HEADER_SIZE + 256 * 4;

// Makes the bitmap from the file's header block and pixel data; NO_BITMAP
// when the file cannot be used. Every read is checked against the end of the file.
BitmapHandle ReadSheet(std::span<const std::uint8_t> file) {
    std::array<std::uint8_t, HEADER_BLOCK_SIZE> headerBlock{};
    if (file.size() < BMP_FILE_HEADER_SIZE + BITMAP_INFO_HEADER_SIZE || file[0] != 'B' ||
        file[1] != 'M') {
        return NO_BITMAP;
    }
    const std::uint64_t offBits = ReadBmpField(file, BMP_OFF_BITS_FIELD, 4);

    // A longer info header of a later form starts with the same 40 bytes.
    const std::span<const std::uint8_t> info = file.subspan(BMP_FILE_HEADER_SIZE);
    const std::uint64_t infoSize = ReadBmpField(info, BMP_INFO_SIZE_FIELD, 4);
    std::memcpy(headerBlock.data(), info.data(), BITMAP_INFO_HEADER_SIZE);
    const auto width = static_cast<std::int32_t>(ReadBmpField(info, BMP_WIDTH_FIELD, 4));
    const auto height = static_cast<std::int32_t>(ReadBmpField(info, BMP_HEIGHT_FIELD, 4));
    const std::uint32_t bitCount = ReadBmpField(info, BMP_BIT_COUNT_FIELD, 2);
    const std::uint64_t sizeImage = ReadBmpField(info, BMP_SIZE_IMAGE_FIELD, 4);
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    if (infoSize < BITMAP_INFO_HEADER_SIZE ||
        ReadBmpField(info, BMP_COMPRESSION_FIELD, 4) != BI_RGB ||
        !IsDibBitCountSupported(bitCount) || width <= 0 || rows == 0 || width > MAX_SHEET_SIDE ||
        rows > MAX_SHEET_SIDE || width * rows > MAX_SHEET_PIXELS) {
        return NO_BITMAP;
    }

    // The whole palette of the bit count, whatever biClrUsed says.
    const std::size_t paletteBytes = BmpPaletteBytes(bitCount);
    const std::uint64_t paletteStart = BMP_FILE_HEADER_SIZE + infoSize;
    if (paletteStart + paletteBytes > file.size()) {
        return NO_BITMAP;
    }
    std::memcpy(headerBlock.data() + BITMAP_INFO_HEADER_SIZE, file.data() + paletteStart,
                paletteBytes);

    // Rows of whole 32-bit words. A biSizeImage of 0 or beyond the store
    // gives way to the store's own size.
    const std::uint64_t storeBytes =
        BmpRowBytes(static_cast<std::uint64_t>(width), bitCount) * static_cast<std::uint64_t>(rows);
    const std::uint64_t readBytes =
        sizeImage == 0 || sizeImage > storeBytes ? storeBytes : sizeImage;
    if (offBits > file.size() || readBytes > file.size() - offBits) {
        return NO_BITMAP;
    }
    std::vector<std::uint8_t> pixelStore(static_cast<std::size_t>(storeBytes), 0);
    std::memcpy(pixelStore.data(), file.data() + offBits, static_cast<std::size_t>(readBytes));
    return CreateDibBitmap(std::span(headerBlock).first(BITMAP_INFO_HEADER_SIZE + paletteBytes),
                           pixelStore);
}

}  // namespace

SheetReading ReadTileSheet(FilePath path) {
    const FileContent file = ReadFileBytes(path, MAX_SHEET_FILE_BYTES);
    SheetReading reading{file.outcome};
    const BitmapHandle read =
        file.outcome.Succeeded() && !file.exceedsLimit
            ? ReadSheet(
                  {reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()})
            : NO_BITMAP;
    if (read != NO_BITMAP) {
        // A smaller sheet reads as the blank sheet beyond its edges, so that
        // every copy from it draws every pixel it covers: nothing drawn
        // before, a selection frame say, can outlive a repaint.
        reading.sheet = PadBitmap(read, SHEET_WIDTH, SHEET_HEIGHT, BLANK_SHEET_COLOUR);
        DeleteBitmap(read);
    }
    return reading;
}

// Without a sheet nothing is drawn: the platform draws nothing from no bitmap,
// so tool windows painting after the main window has gone touch nothing.
void PaintSheet(Canvas& canvas, const PixelSource& sheet, int x, int y) {
    canvas.Copy(sheet, x, y, NO_CLIP);
}
