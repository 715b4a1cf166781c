// Pictures made with their allocation checked.
#include "picture/pixel_image.h"

#include <algorithm>
#include <new>

std::optional<PixelImage> MakePixelImage(int width, int height, Colour colour) {
    if (width < 1 || height < 1) {
        return std::nullopt;
    }
    PixelImage image;
    try {
        image.pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                             PixelOfColour(colour));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    image.width_ = width;
    image.height_ = height;
    return image;
}

// The caller's vector is moved from only after the check passes, so a refused call leaves it
// untouched; e.g. 4 x 3 needs exactly 12 pixels.
std::optional<PixelImage> AdoptPixels(int width, int height, std::vector<std::uint32_t>&& pixels) {
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    PixelImage image;
    image.pixels_ = std::move(pixels);
    image.width_ = width;
    image.height_ = height;
    return image;
}

std::optional<PixelImage> PadPixelImage(const PixelImage& image, int width, int height,
                                        Colour colour) {
    // Each side is the larger of the two, so padding never crops: a 400 x 100 image padded to 320
    // x 227 becomes 400 x 227.
    std::optional<PixelImage> padded =
        MakePixelImage(std::max(width, image.Width()), std::max(height, image.Height()), colour);
    if (padded) {
        for (int y = 0; y < image.Height(); ++y) {
            const std::span<const std::uint32_t> row = image.Row(y);
            // Row y of the source starts y times the padded width into the plane; the columns and
            // rows it does not reach keep colour.
            std::copy(row.begin(), row.end(), padded->Plane().pixels + y * padded->Width());
        }
    }
    return padded;
}
