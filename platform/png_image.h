// Pictures as the bytes of picture files, for the programs that save them: a
// picture drawn in memory as a PNG or BMP file, and an icon as a PNG file at
// any size. The caller writes the bytes.
#pragma once

#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/icon.h"

// PNG and BMP keep every pixel as it is, which pixel art needs.
enum class PictureFormat { Png, Bmp };

// Nothing for an empty picture or when the encoder fails, which it does only
// for lack of memory.
std::optional<std::string> EncodePicture(const PixelImage& image, PictureFormat format);

// The icon at size x size pixels, each the average of the icon's area under
// it, so that whole multiples stay crisp. Nothing for an empty icon or when
// the encoder fails.
std::optional<std::string> IconPng(const IconImage& icon, int size);
