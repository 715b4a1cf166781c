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
    const auto firstByte = static_cast<std::size_t>(target.left) * sizeof(QRgb);
    const auto sourceFirstByte = static_cast<std::size_t>(target.left - x) * sizeof(QRgb);
    const auto rowBytes = static_cast<std::size_t>(target.right - target.left) * sizeof(QRgb);
    for (auto row = static_cast<int>(target.top); row < target.bottom; ++row) {
        std::memcpy(surface.scanLine(row) + firstByte,
                    source->constScanLine(row - y) + sourceFirstByte, rowBytes);
    }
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
    for (auto row = static_cast<int>(target.top); row < target.bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(surface.scanLine(row));
        std::fill(line + target.left, line + target.right, pixel);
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
