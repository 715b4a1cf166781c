// The icon as the bytes of a PNG file at any size, for the icon theme's
// files. The caller writes the bytes.
#pragma once

#include <optional>
#include <string>

#include "platform/icon.h"

// The icon at size x size pixels, each the average of the icon's area under
// it, so that whole multiples stay crisp. Nothing for an empty icon or when
// the encoder fails.
std::optional<std::string> IconPng(const IconImage& icon, int size);
