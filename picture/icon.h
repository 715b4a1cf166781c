// The program's icon: a small picture given as palette indexes, its pixels,
// and the icon as a PNG file at any size for the icon theme.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "picture/pixel_image.h"

struct IconImage {
    std::span<const Colour> palette;
    std::span<const char* const> rows;  // one hexadecimal digit, a palette index, per pixel
};

// As wide as the first row and as high as the rows; a pixel whose digit has
// no palette entry, or that its row does not reach, is black. Nothing for an
// empty icon or without memory for it.
std::optional<PixelImage> IconPixels(const IconImage& icon);

// The icon at size x size pixels, each the average of the icon's area under
// it, so that whole multiples stay crisp. Nothing for an empty icon or when
// the encoder fails.
std::optional<std::string> IconPng(const IconImage& icon, int size);
