// Pictures as the bytes of PNG files, for the programs that save them: a
// picture drawn in memory, and an icon. The caller writes the bytes.
#pragma once

#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/icon.h"

// Nothing when the encoder fails.
std::optional<std::string> ImagePng(const PixelImage& image);

// Nothing for an empty icon or when the encoder fails.
std::optional<std::string> IconPng(const IconImage& icon);
