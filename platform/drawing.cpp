// Drawing into window surfaces through their pixel planes: bitmap copies, fills, pixel reads.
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

// The plane's pixels with its top-left pixel at (x, y).
Span SpanOf(const PixelPlane& plane, std::int64_t x, std::int64_t y) {
    return {x, y, x + plane.width, y + plane.height};
}

PixelRect PixelRectOf(const Span& span) {
    return {static_cast<int>(span.left), static_cast<int>(span.top), static_cast<int>(span.right),
            static_cast<int>(span.bottom)};
}

// Rows of up to four pixels (the overview's cells and its frame's) are too
// short for a call to memcpy to pay: two copies of fixed size, overlapping
// when need be, cover them.
constexpr std::size_t SHORT_ROW_BYTES = 4 * sizeof(QRgb);

void CopyShortRows(std::byte* target, std::size_t targetStride, const std::byte* source,
                   std::size_t sourceStride, std::size_t rowBytes, std::int64_t rows) {
    constexpr std::size_t HALF = 2 * sizeof(QRgb);
    if (rowBytes < HALF) {
        for (; rows > 0; --rows, target += targetStride, source += sourceStride) {
            std::memcpy(target, source, sizeof(QRgb));
        }
        return;
    }
    const std::size_t tail = rowBytes - HALF;
    for (; rows > 0; --rows, target += targetStride, source += sourceStride) {
        std::memcpy(target, source, HALF);
        std::memcpy(target + tail, source + tail, HALF);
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
    const PixelPlane* source = FindBitmapPixels(bitmap);
    if (record == nullptr || source == nullptr) {
        return;
    }
    const PixelPlane& surface = record->client->Pixels();
    const Span target =
        Intersect(Intersect(SpanOf(clip), SpanOf(surface, 0, 0)), SpanOf(*source, x, y));
    if (target.Empty()) {
        return;
    }
    CopyRows(surface.At(target.left, target.top), static_cast<std::size_t>(surface.stride),
             source->At(target.left - x, target.top - y), static_cast<std::size_t>(source->stride),
             static_cast<std::size_t>(target.right - target.left) * sizeof(QRgb),
             target.bottom - target.top);
    MarkSurfaceChanged(*record, PixelRectOf(target));
}

void FillSolidRect(WindowHandle window, const PixelRect& rect, Colour colour) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return;
    }
    const PixelPlane& surface = record->client->Pixels();
    const Span target = Intersect(SpanOf(rect), SpanOf(surface, 0, 0));
    if (target.Empty()) {
        return;
    }
    const QRgb pixel = QtColour(colour);
    const auto width = target.right - target.left;
    std::byte* line = surface.At(target.left, target.top);
    for (auto row = target.top; row < target.bottom; ++row, line += surface.stride) {
        QRgb* first = reinterpret_cast<QRgb*>(line);
        std::fill(first, first + width, pixel);
    }
    MarkSurfaceChanged(*record, PixelRectOf(target));
}

Colour SurfacePixel(WindowHandle window, int x, int y) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || !record->client->Surface().valid(x, y)) {
        return INVALID_COLOUR;
    }
    return ColourOfPixel(record->client->Surface().pixel(x, y));
}
