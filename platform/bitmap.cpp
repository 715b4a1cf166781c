// The table of bitmaps: decoded, solid or padded, each with its pixels.
#include "platform/bitmap.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <utility>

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

}  // namespace

// Takes the picture over, converted in place, so that the record holds the only
// reference to its pixels and taking them (PlaneOf) never copies the picture.
// A conversion without memory gives a null picture, and a record without
// memory throws: either is no bitmap.
BitmapHandle StoreBitmap(QImage image) {
    QImage converted = std::move(image).convertToFormat(QImage::Format_RGB32);
    if (converted.isNull()) {
        return NO_BITMAP;
    }
    BitmapRecord* record = nullptr;
    try {
        record =
            &Bitmaps.emplace(LastBitmap + 1, BitmapRecord{std::move(converted), {}}).first->second;
    } catch (const std::bad_alloc&) {
        return NO_BITMAP;
    }
    const PixelPlane plane = PlaneOf(record->image);
    record->pixels = {plane.pixels, plane.stride, plane.width, plane.height};
    return ++LastBitmap;
}

PixelSource BitmapPixels(BitmapHandle bitmap) {
    const auto found = Bitmaps.find(bitmap);
    return found == Bitmaps.end() ? PixelSource{} : found->second.pixels;
}

BitmapHandle CreateSolidBitmap(int width, int height, Colour colour) {
    if (width <= 0 || height <= 0) {
        return NO_BITMAP;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QtColour(colour));
    return StoreBitmap(std::move(image));
}

BitmapHandle PadBitmap(BitmapHandle bitmap, int width, int height, Colour colour) {
    const QImage* image = FindBitmapImage(bitmap);
    if (image == nullptr) {
        return NO_BITMAP;
    }
    QImage padded(std::max(width, image->width()), std::max(height, image->height()),
                  QImage::Format_RGB32);
    if (padded.isNull()) {
        return NO_BITMAP;
    }
    padded.fill(QtColour(colour));
    const auto rowBytes = static_cast<std::size_t>(image->width()) * sizeof(QRgb);
    for (int row = 0; row < image->height(); ++row) {
        std::memcpy(padded.scanLine(row), image->constScanLine(row), rowBytes);
    }
    return StoreBitmap(std::move(padded));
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
