// A picture of its own in memory: width x height pixels, row by row. It is
// made only through MakePixelImage, which says when there is no memory for
// it, so that a large picture is an outcome to report, never a crash.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "picture/pixels.h"

class PixelImage {
  public:
    // No pixels: every copy from it and onto it does nothing.
    PixelImage() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    PixelPlane Plane() { return {pixels_.data(), width_, width_, height_}; }
    PixelSource Source() const { return {pixels_.data(), width_, width_, height_}; }
    std::span<const std::uint32_t> Row(int y) const {
        return std::span(pixels_).subspan(Index(0, y), static_cast<std::size_t>(width_));
    }

    // INVALID_COLOUR outside the picture.
    Colour Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return INVALID_COLOUR;
        }
        return ColourOfPixel(pixels_[Index(x, y)]);
    }
    // (x, y) must lie inside the picture.
    void SetPixel(int x, int y, Colour colour) { pixels_[Index(x, y)] = PixelOfColour(colour); }

  private:
    friend std::optional<PixelImage> MakePixelImage(int width, int height, Colour colour);
    friend std::optional<PixelImage> AdoptPixels(int width, int height,
                                                 std::vector<std::uint32_t>&& pixels);

    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    std::vector<std::uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};

// A picture of one colour; nothing for a side below 1 and when there is not
// enough memory for it.
std::optional<PixelImage> MakePixelImage(int width, int height, Colour colour);

// The pixels, row by row, taken over as a picture without a copy; nothing
// unless they are exactly width x height (both at least 1).
std::optional<PixelImage> AdoptPixels(int width, int height, std::vector<std::uint32_t>&& pixels);

// A copy of image grown to at least width x height: its pixels at the
// top-left, colour wherever it does not reach. Nothing without memory for it.
std::optional<PixelImage> PadPixelImage(const PixelImage& image, int width, int height,
                                        Colour colour);
