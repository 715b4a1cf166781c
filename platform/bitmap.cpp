// The table of bitmaps: made from BMP bytes, solid or padded, each with its pixel plane.
#include "platform/bitmap.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

#include "platform/platform_internal.h"

namespace {

// The image and its plane, which drawing reads; the image is never copied
// nor written once stored, so that the plane stays valid.
struct BitmapRecord {
    QImage image;
    PixelSource pixels;
};

std::map<BitmapHandle, BitmapRecord> Bitmaps;
BitmapHandle LastBitmap = NO_BITMAP;

const QImage* FindBitmapImage(BitmapHandle bitmap) {
    const auto found = Bitmaps.find(bitmap);
    return found == Bitmaps.end() ? nullptr : &found->second.image;
}

void WriteField(QByteArray& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[static_cast<qsizetype>(offset + i)] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

BitmapHandle Store(const QImage& image) {
    if (image.isNull()) {
        return NO_BITMAP;
    }
    BitmapRecord& record =
        Bitmaps.emplace(++LastBitmap, BitmapRecord{image.convertToFormat(QImage::Format_RGB32), {}})
            .first->second;
    const PixelPlane plane = PlaneOf(record.image);
    record.pixels = {plane.pixels, plane.stride, plane.width, plane.height};
    return LastBitmap;
}

}  // namespace

bool IsDibBitCountSupported(std::uint32_t bitCount) {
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

PixelSource BitmapPixels(BitmapHandle bitmap) {
    const auto found = Bitmaps.find(bitmap);
    return found == Bitmaps.end() ? PixelSource{} : found->second.pixels;
}

// Qt's own BMP reader decodes the picture from a BMP file assembled in
// memory, with exactly the palette and pixel bytes given.
BitmapHandle CreateDibBitmap(std::span<const std::uint8_t> headerBlock,
                             std::span<const std::uint8_t> pixelStore) {
    if (headerBlock.size() < BITMAP_INFO_HEADER_SIZE) {
        return NO_BITMAP;
    }
    const auto width = static_cast<std::int32_t>(ReadBmpField(headerBlock, BMP_WIDTH_FIELD, 4));
    const auto height = static_cast<std::int32_t>(ReadBmpField(headerBlock, BMP_HEIGHT_FIELD, 4));
    const std::uint32_t bitCount = ReadBmpField(headerBlock, BMP_BIT_COUNT_FIELD, 2);
    if (ReadBmpField(headerBlock, BMP_COMPRESSION_FIELD, 4) != BI_RGB ||
        !IsDibBitCountSupported(bitCount) || width <= 0 || height == 0) {
        return NO_BITMAP;
    }
    const std::size_t paletteBytes = BmpPaletteBytes(bitCount);
    const std::uint64_t rowBytes = BmpRowBytes(static_cast<std::uint64_t>(width), bitCount);
    const std::uint64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    const std::uint64_t pixelBytes = rowBytes * rows;
    const std::uint64_t fileBytes =
        BMP_FILE_HEADER_SIZE + BITMAP_INFO_HEADER_SIZE + paletteBytes + pixelBytes;
    if (headerBlock.size() < BITMAP_INFO_HEADER_SIZE + paletteBytes ||
        pixelStore.size() < pixelBytes ||
        fileBytes > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return NO_BITMAP;
    }

    QByteArray file(static_cast<qsizetype>(fileBytes), '\0');
    file[0] = 'B';
    file[1] = 'M';
    WriteField(file, BMP_FILE_SIZE_FIELD, static_cast<std::uint32_t>(fileBytes));
    WriteField(
        file, 10,
        static_cast<std::uint32_t>(BMP_FILE_HEADER_SIZE + BITMAP_INFO_HEADER_SIZE + paletteBytes));
    char* info = file.data() + BMP_FILE_HEADER_SIZE;
    std::memcpy(info, headerBlock.data(), BITMAP_INFO_HEADER_SIZE + paletteBytes);
    WriteField(file, BMP_FILE_HEADER_SIZE, BITMAP_INFO_HEADER_SIZE);
    WriteField(file, BMP_FILE_HEADER_SIZE + BMP_SIZE_IMAGE_FIELD,
               static_cast<std::uint32_t>(pixelBytes));
    WriteField(file, BMP_FILE_HEADER_SIZE + BMP_COLOURS_USED_FIELD, 0);
    WriteField(file, BMP_FILE_HEADER_SIZE + BMP_COLOURS_IMPORTANT_FIELD, 0);
    std::memcpy(info + BITMAP_INFO_HEADER_SIZE + paletteBytes, pixelStore.data(),
                static_cast<std::size_t>(pixelBytes));
    return Store(QImage::fromData(file, "BMP"));
}

BitmapHandle CreateSolidBitmap(int width, int height, Colour colour) {
    if (width <= 0 || height <= 0) {
        return NO_BITMAP;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QtColour(colour));
    return Store(image);
}

BitmapHandle PadBitmap(BitmapHandle bitmap, int width, int height, Colour colour) {
    const QImage* image = FindBitmapImage(bitmap);
    if (image == nullptr) {
        return NO_BITMAP;
    }
    QImage padded(std::max(width, image->width()), std::max(height, image->height()),
                  QImage::Format_RGB32);
    padded.fill(QtColour(colour));
    const auto rowBytes = static_cast<std::size_t>(image->width()) * sizeof(QRgb);
    for (int row = 0; row < image->height(); ++row) {
        std::memcpy(padded.scanLine(row), image->constScanLine(row), rowBytes);
    }
    return Store(padded);
}

void DeleteBitmap(BitmapHandle bitmap) {
    Bitmaps.erase(bitmap);
}

Colour BitmapPixel(BitmapHandle bitmap, int x, int y) {
    const QImage* image = FindBitmapImage(bitmap);
    if (image == nullptr || !image->valid(x, y)) {
        return INVALID_COLOUR;
    }
    return ColourOfPixel(image->pixel(x, y));
}
