// Copies and fills on a canvas, clipped to it and to what they are given.
#include "picture/canvas.h"

void Canvas::Copy(const PixelSource& source, int x, int y, const PixelRect& clip) {
    CopyClipped(source, x, y, {clip.left, clip.top, clip.right, clip.bottom});
}

// The span is where clip, the source placed with its corner at (x, y), and the canvas all overlap;
// it is worked in 64 bits so that NO_CLIP's INT_MAX or x + source.width cannot overflow.
void Canvas::CopyClipped(const PixelSource& source, std::int64_t x, std::int64_t y,
                         const Span& clip) {
    const Span span{
        std::max(std::max(clip.left, x), std::int64_t{0}),
        std::max(std::max(clip.top, y), std::int64_t{0}),
        std::min(std::min(clip.right, x + source.width), width_),
        std::min(std::min(clip.bottom, y + source.height), height_),
    };
    // An empty overlap writes nothing and leaves the changed rectangle as it was.
    if (span.right <= span.left || span.bottom <= span.top) {
        return;
    }
    // With x = -3, a source 10 wide and a canvas 100 wide, the span runs from 0 to 7 and reading
    // starts at source column span.left - x = 3.
    CopyPixelRows(pixels_ + span.top * stride_ + span.left, stride_,
                  source.pixels + (span.top - y) * source.stride + (span.left - x), source.stride,
                  span.right - span.left, span.bottom - span.top);
    MarkChanged(span);
}

void Canvas::Fill(const PixelRect& rect, Colour colour) {
    // Each edge is widened to 64 bits before it is compared with the canvas's 64-bit size.
    const Span span{std::max(std::int64_t{rect.left}, std::int64_t{0}),
                    std::max(std::int64_t{rect.top}, std::int64_t{0}),
                    std::min(std::int64_t{rect.right}, width_),
                    std::min(std::int64_t{rect.bottom}, height_)};
    if (span.right <= span.left || span.bottom <= span.top) {
        return;
    }
    // The colour is turned into a pixel word once, not once per pixel.
    const std::uint32_t pixel = PixelOfColour(colour);
    std::uint32_t* line = pixels_ + span.top * stride_ + span.left;
    for (std::int64_t row = span.top; row < span.bottom; ++row, line += stride_) {
        std::fill(line, line + (span.right - span.left), pixel);
    }
    MarkChanged(span);
}
