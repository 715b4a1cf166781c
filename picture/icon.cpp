// The icon's pixels from its palette indexes, and drawn at another size as PNG.
#include "picture/icon.h"

#include <cstring>
#include <numeric>

#include "picture/picture_file.h"

namespace {

// A hexadecimal digit; anything else is 0.
std::size_t PaletteIndex(char digit) {
    if (digit >= '0' && digit <= '9') {
        return static_cast<std::size_t>(digit - '0');
    }
    if (digit >= 'A' && digit <= 'F') {
        return static_cast<std::size_t>(digit - 'A' + 10);
    }
    return 0;
}

// Each pixel of the result covers the same area of the picture; the sums run
// over a grid as fine as both, where every cell lies in one pixel of each.
// Nothing when there is no memory for it.
std::optional<PixelImage> AreaAverage(const PixelImage& picture, int size) {
    const int width = picture.Width();
    const int height = picture.Height();
    const int fineWidth = std::lcm(width, size);
    const int fineHeight = std::lcm(height, size);
    const int cellsPerPixel = (fineWidth / size) * (fineHeight / size);
    std::optional<PixelImage> result = MakePixelImage(size, size, 0);
    if (!result) {
        return result;
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int fy = y * fineHeight / size; fy < (y + 1) * fineHeight / size; ++fy) {
                for (int fx = x * fineWidth / size; fx < (x + 1) * fineWidth / size; ++fx) {
                    const Colour colour =
                        picture.Pixel(fx * width / fineWidth, fy * height / fineHeight);
                    red += RedOf(colour);
                    green += GreenOf(colour);
                    blue += BlueOf(colour);
                }
            }
            // Rounded to the nearest value.
            const int half = cellsPerPixel / 2;
            result->SetPixel(x, y,
                             RgbColour(static_cast<std::uint8_t>((red + half) / cellsPerPixel),
                                       static_cast<std::uint8_t>((green + half) / cellsPerPixel),
                                       static_cast<std::uint8_t>((blue + half) / cellsPerPixel)));
        }
    }
    return result;
}

}  // namespace

std::optional<PixelImage> IconPixels(const IconImage& icon) {
    if (icon.rows.empty() || icon.palette.empty()) {
        return std::nullopt;
    }
    const auto width = static_cast<int>(std::strlen(icon.rows[0]));
    const auto height = static_cast<int>(icon.rows.size());
    std::optional<PixelImage> picture = MakePixelImage(width, height, RgbColour(0, 0, 0));
    if (!picture) {
        return picture;
    }
    for (int y = 0; y < height; ++y) {
        const char* row = icon.rows[static_cast<std::size_t>(y)];
        const auto length = static_cast<int>(std::strlen(row));
        for (int x = 0; x < width && x < length; ++x) {
            const std::size_t index = PaletteIndex(row[x]);
            if (index < icon.palette.size()) {
                picture->SetPixel(x, y, icon.palette[index]);
            }
        }
    }
    return picture;
}

std::optional<std::string> IconPng(const IconImage& icon, int size) {
    const std::optional<PixelImage> picture = IconPixels(icon);
    if (!picture || size < 1) {
        return std::nullopt;
    }
    const std::optional<PixelImage> scaled = AreaAverage(*picture, size);
    return scaled ? EncodePicture(*scaled, PictureFormat::Png) : std::nullopt;
}
