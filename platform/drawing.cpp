#include "platform/drawing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/platform_internal.h"

namespace {

// The rectangle shared by all the given ones, worked out without overflow
// whatever the coordinates; empty when right <= left or bottom <= top.
struct Span {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
    bool Empty() const { return right <= left || bottom <= top; }
};

Span Intersect(const Span& a, const Span& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

Span SpanOf(const PixelRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

Span SpanOf(const QImage& image, std::int64_t x, std::int64_t y) {
    return {x, y, x + image.width(), y + image.height()};
}

QRect QRectOf(const Span& span) {
    return {static_cast<int>(span.left), static_cast<int>(span.top),
            static_cast<int>(span.right - span.left), static_cast<int>(span.bottom - span.top)};
}

// The pixel at (x, y); the next row lies bytesPerLine() further on.
// Taken once per operation: QImage's scanLine() checks for sharing on every call.
QRgb* FirstPixel(QImage& image, std::int64_t x, std::int64_t y) {
    return reinterpret_cast<QRgb*>(image.bits() + y * image.bytesPerLine()) + x;
}

const QRgb* FirstPixel(const QImage& image, std::int64_t x, std::int64_t y) {
    return reinterpret_cast<const QRgb*>(image.constBits() + y * image.bytesPerLine()) + x;
}

// Rows of up to four pixels (the overview's cells and its frame's) are too
// short for a call to memcpy to pay: two copies of fixed size, overlapping
// when need be, cover them.
constexpr std::size_t SHORT_ROW_BYTES = 4 * sizeof(QRgb);

void CopyShortRows(std::byte* target, std::size_t targetStride, const std::byte* source,
                   std::size_t sourceStride, std::size_t rowBytes, std::int64_t rows) {
    constexpr std::size_t HALF = 2 * sizeof(QRgb);
    for (; rows > 0; --rows, target += targetStride, source += sourceStride) {
        if (rowBytes >= HALF) {
            std::memcpy(target, source, HALF);
            std::memcpy(target + rowBytes - HALF, source + rowBytes - HALF, HALF);
        } else {
            std::memcpy(target, source, sizeof(QRgb));
        }
    }
}

void CopyRows(std::byte* target, std::size_t targetStride, const std::byte* source,
              std::size_t sourceStride, std::size_t rowBytes, std::int64_t rows) {
    if (rowBytes <= SHORT_ROW_BYTES) {
        CopyShortRows(target, targetStride, source, sourceStride, rowBytes, rows);
        return;
    }
    // A tile's rows, up to 32 pixels of whole 32-byte blocks, go faster copied
    // in line, block by block, than through memcpy's own choice of method.
    constexpr std::size_t BLOCK = 32;
    constexpr std::size_t TILE_ROW_BYTES = 32 * sizeof(QRgb);
    if (rowBytes % BLOCK == 0 && rowBytes <= TILE_ROW_BYTES) {
        for (; rows > 0; --rows, target += targetStride, source += sourceStride) {
            for (std::size_t block = 0; block < rowBytes; block += BLOCK) {
                std::memcpy(target + block, source + block, BLOCK);
            }
        }
        return;
    }
    for (; rows > 0; --rows, target += targetStride, source += sourceStride) {
        std::memcpy(target, source, rowBytes);
    }
}

}  // namespace

void DrawBitmap(WindowHandle window, BitmapHandle bitmap, int x, int y, const PixelRect& clip) {
    WindowRecord* record = FindWindowRecord(window);
    const QImage* source = FindBitmapImage(bitmap);
    if (record == nullptr || source == nullptr) {
        return;
    }
    QImage& surface = record->client->surface;
    const Span target =
        Intersect(Intersect(SpanOf(clip), SpanOf(surface, 0, 0)), SpanOf(*source, x, y));
    if (target.Empty()) {
        return;
    }
    CopyRows(
        reinterpret_cast<std::byte*>(FirstPixel(surface, target.left, target.top)),
        static_cast<std::size_t>(surface.bytesPerLine()),
        reinterpret_cast<const std::byte*>(FirstPixel(*source, target.left - x, target.top - y)),
        static_cast<std::size_t>(source->bytesPerLine()),
        static_cast<std::size_t>(target.right - target.left) * sizeof(QRgb),
        target.bottom - target.top);
    MarkSurfaceChanged(*record, QRectOf(target));
}

void FillSolidRect(WindowHandle window, const PixelRect& rect, Colour colour) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return;
    }
    QImage& surface = record->client->surface;
    const Span target = Intersect(SpanOf(rect), SpanOf(surface, 0, 0));
    if (target.Empty()) {
        return;
    }
    const QRgb pixel = QtColour(colour);
    const auto width = target.right - target.left;
    const auto stride = surface.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* line = FirstPixel(surface, target.left, target.top);
    for (auto row = target.top; row < target.bottom; ++row, line += stride) {
        std::fill(line, line + width, pixel);
    }
    MarkSurfaceChanged(*record, QRectOf(target));
}

Colour SurfacePixel(WindowHandle window, int x, int y) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || !record->client->surface.valid(x, y)) {
        return INVALID_COLOUR;
    }
    return ColourOfPixel(record->client->surface.pixel(x, y));
}
