// Pictures as the bytes of picture files, for the programs that save them:
// PNG through libpng, BMP by a few lines of our own. The caller writes the
// bytes, so that a file's failures are reported by its own file code.
#pragma once

#include <optional>
#include <string>

#include "picture/pixel_image.h"

// PNG and BMP keep every pixel as it is, which pixel art needs.
enum class PictureFormat { Png, Bmp };

// Nothing for an empty picture or when the encoder fails, which it does only
// for lack of memory.
std::optional<std::string> EncodePicture(const PixelImage& image, PictureFormat format);
