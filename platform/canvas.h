// Drawing onto a plane of pixels with its changed rectangle: a window's
// surface taken for one paint (platform/drawing.h), or a picture in memory.
// Free of Qt; the piece copy is in line, as a repaint makes thousands of them.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/bitmap.h"
#include "platform/window.h"

inline constexpr PixelRect NO_CLIP{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// 32-bit pixels 0xFFRRGGBB, each row stride pixels after the one before.
struct PixelPlane {
    std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

// The same, read only: the pixels of a bitmap.
struct PixelSource {
    const std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

constexpr std::uint32_t PixelOfColour(Colour colour) {
    return 0xFF000000U | (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

constexpr Colour ColourOfPixel(std::uint32_t pixel) {
    return RgbColour(static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                     static_cast<std::uint8_t>(pixel));
}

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
    using Wide = std::int64_t;
    const Span span{left, top, Wide{left} + width, Wide{top} + height};
    const Wide sourceRight = Wide{sourceX} + width;
    const Wide sourceBottom = Wide{sourceY} + height;
    if ((left | top | sourceX | sourceY) < 0 || width <= 0 || height <= 0 || span.right > width_ ||
        span.bottom > height_ || sourceRight > source.width || sourceBottom > source.height) {
        Copy(source, left - sourceX, top - sourceY,
             {left, top, static_cast<int>(std::min(span.right, Wide{INT_MAX})),
              static_cast<int>(std::min(span.bottom, Wide{INT_MAX}))});
        return;
    }
    CopyPixelRows(pixels_ + span.top * stride_ + span.left, stride_,
                  source.pixels + Wide{sourceY} * source.stride + sourceX, source.stride, width,
                  height);
    MarkChanged(span);
}

// A picture of its own in memory, for drawing without a window.
struct PixelImage {
    PixelImage(int imageWidth, int imageHeight)
        : pixels(static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(imageHeight),
                 0xFF000000U),
          width(imageWidth),
          height(imageHeight) {}

    PixelPlane Plane() { return {pixels.data(), width, width, height}; }

    std::vector<std::uint32_t> pixels;
    int width;
    int height;
};
