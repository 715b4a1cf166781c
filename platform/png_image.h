// Pictures as the bytes of picture files, for the programs that save them: a
// window's surface as plain pixels, those pixels as a PNG or BMP file, and an
// icon as a PNG file. The caller writes the bytes.
#pragma once

#include <optional>
#include <string>

#include "platform/icon.h"
#include "platform/pixel_picture.h"
#include "platform/window.h"

// PNG and BMP keep every pixel as it is, which pixel art needs.
enum class PictureFormat { Png, Bmp };

// The whole client surface, one pixel for each surface pixel, however the
// screen is scaled. Nothing for no window.
std::optional<PixelPicture> SurfacePicture(WindowHandle window);

// Nothing for an empty picture or when the encoder fails.
std::optional<std::string> EncodePicture(const PixelPicture& picture, PictureFormat format);

// The icon at size x size pixels, each pixel the average of the part of the
// icon it covers, so that whole multiples of the icon's size stay crisp.
// Nothing for an empty icon, a size below 1 or when the encoder fails.
std::optional<std::string> IconPng(const IconImage& icon, int size);
