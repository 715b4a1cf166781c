// Drawing onto a plane of pixels with its changed rectangle: a window's
// surface taken for one paint, or a picture in memory. The piece copy is in
// line, as a repaint makes thousands of them.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "picture/pixels.h"

inline constexpr PixelRect NO_CLIP{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// Where a piece lies in its source: its top-left pixel.
struct PiecePlace {
    int x;
    int y;
};

class Canvas {
  public:
    // Nothing to draw on: every drawing does nothing.
    Canvas() = default;
    explicit Canvas(const PixelPlane& plane)
        : pixels_(plane.pixels),
          stride_(plane.stride),
          width_(plane.width),
          height_(plane.height) {}

    // Source pixel (sx, sy) goes to (x + sx, y + sy) wherever that lies inside
    // clip and the canvas; no other pixel changes.
    void Copy(const PixelSource& source, int x, int y, const PixelRect& clip);

    // The width x height pixels of source from (sourceX, sourceY) on, with
    // their top-left pixel at (left, top); what lies outside either plane is
    // left out. The same as Copy clipped to the piece, quicker when the piece
    // lies whole inside both planes, as a view's pieces do.
    void CopyPiece(const PixelSource& source, int sourceX, int sourceY, int width, int height,
                   int left, int top);

    // count pieces of width x height side by side, piece k with its top-left
    // pixel at (left + k * width, top) and taken from source at placeOf(k),
    // each copied as CopyPiece copies it. The row is checked against the
    // canvas, and the changed rectangle grown, once for all its pieces, so
    // that a piece lying inside the source costs two compares and its copy.
    template <typename PlaceOf>
    void CopyPieceRow(const PixelSource& source, int width, int height, int left, int top,
                      int count, PlaceOf placeOf);

    void Fill(const PixelRect& rect, Colour colour);

    // INVALID_COLOUR outside the canvas.
    Colour Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return INVALID_COLOUR;
        }
        return ColourOfPixel(pixels_[y * stride_ + x]);
    }

    // The rectangle drawn on so far; right <= left when nothing was.
    PixelRect Changed() const {
        if (changed_.right <= changed_.left) {
            return {0, 0, 0, 0};
        }
        return {static_cast<int>(changed_.left), static_cast<int>(changed_.top),
                static_cast<int>(changed_.right), static_cast<int>(changed_.bottom)};
    }

  private:
    // A rectangle in 64 bits, so that no coordinate overflows; and since the
    // pixels are 32-bit words, the compiler knows a pixel written is none of
    // these, and keeps them in registers across a copy.
    struct Span {
        std::int64_t left;
        std::int64_t top;
        std::int64_t right;
        std::int64_t bottom;
    };

    // Copy in 64 bits, so that no sum of a place and a size overflows.
    void CopyClipped(const PixelSource& source, std::int64_t x, std::int64_t y, const Span& clip);

    void MarkChanged(const Span& span) {
        changed_.left = std::min(changed_.left, span.left);
        changed_.top = std::min(changed_.top, span.top);
        changed_.right = std::max(changed_.right, span.right);
        changed_.bottom = std::max(changed_.bottom, span.bottom);
    }

    std::uint32_t* pixels_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
    Span changed_{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
};

// Rows of up to four pixels (the overview's swatches) are too short for a
// call to memcpy to pay: each is one copy of fixed size. A tile's rows, of
// whole blocks of 8 pixels up to 32, go faster copied block by block than
// through memcpy's own choice of method.
template <std::size_t PIXELS>
[[gnu::always_inline]] inline void CopyShortPixelRows(std::uint32_t* target,
                                                      std::ptrdiff_t targetStride,
                                                      const std::uint32_t* source,
                                                      std::ptrdiff_t sourceStride,
                                                      std::int64_t rows) {
    for (; rows > 0; --rows, target += targetStride, source += sourceStride) {
        std::memcpy(target, source, PIXELS * sizeof(std::uint32_t));
    }
}

[[gnu::always_inline]] inline void CopyPixelRows(std::uint32_t* target, std::ptrdiff_t targetStride,
                                                 const std::uint32_t* source,
                                                 std::ptrdiff_t sourceStride, std::int64_t width,
                                                 std::int64_t rows) {
    switch (width) {
        case 1:
            return CopyShortPixelRows<1>(target, targetStride, source, sourceStride, rows);
        case 2:
            return CopyShortPixelRows<2>(target, targetStride, source, sourceStride, rows);
        case 3:
            return CopyShortPixelRows<3>(target, targetStride, source, sourceStride, rows);
        case 4:
            return CopyShortPixelRows<4>(target, targetStride, source, sourceStride, rows);
        default:
            break;
    }
    constexpr std::int64_t BLOCK = 8;
    if (width % BLOCK == 0 && width <= 4 * BLOCK) {
        for (; rows > 0; --rows, target += targetStride, source += sourceStride) {
            for (std::int64_t block = 0; block < width; block += BLOCK) {
                std::memcpy(target + block, source + block, BLOCK * sizeof(std::uint32_t));
            }
        }
        return;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    for (; rows > 0; --rows, target += targetStride, source += sourceStride) {
        std::memcpy(target, source, rowBytes);
    }
}

[[gnu::always_inline]] inline void Canvas::CopyPiece(const PixelSource& source, int sourceX,
                                                     int sourceY, int width, int height, int left,
                                                     int top) {
    CopyPieceRow(source, width, height, left, top, 1, [&](std::int64_t) {
        return PiecePlace{sourceX, sourceY};
    });
}

template <typename PlaceOf>
[[gnu::always_inline]] inline void Canvas::CopyPieceRow(const PixelSource& source, int width,
                                                        int height, int left, int top, int count,
                                                        PlaceOf placeOf) {
    using Wide = std::int64_t;
    const Wide bottom = Wide{top} + height;
    const bool rowInside = (left | top) >= 0 && width > 0 && height > 0 && count > 0 &&
                           Wide{left} + Wide{width} * count <= width_ && bottom <= height_;
    // A piece lies inside the source when its place, taken unsigned, is below
    // these; a row outside the canvas sends every piece the clipped way.
    const auto placesX = static_cast<std::uint32_t>(
        rowInside ? std::max(Wide{source.width} - width + 1, Wide{0}) : 0);
    const auto placesY = static_cast<std::uint32_t>(
        rowInside ? std::max(Wide{source.height} - height + 1, Wide{0}) : 0);
    std::uint32_t* const rowPixels = rowInside ? pixels_ + Wide{top} * stride_ + left : pixels_;
    // The pieces copied whole since the last one that was not, marked changed
    // together.
    Wide run = 0;
    for (Wide k = 0; k < count; ++k) {
        const PiecePlace place = placeOf(k);
        if (static_cast<std::uint32_t>(place.x) < placesX &&
            static_cast<std::uint32_t>(place.y) < placesY) {
            CopyPixelRows(rowPixels + k * width, stride_,
                          source.pixels + Wide{place.y} * source.stride + place.x, source.stride,
                          width, height);
            continue;
        }
        const Wide pieceLeft = left + k * width;
        if (run < k) {
            MarkChanged({left + run * width, top, pieceLeft, bottom});
        }
        CopyClipped(source, pieceLeft - place.x, Wide{top} - place.y,
                    {pieceLeft, top, pieceLeft + width, bottom});
        run = k + 1;
    }
    if (run < count) {
        MarkChanged({left + run * width, top, left + Wide{count} * width, bottom});
    }
}
