// Pictures as the bytes of PNG files, for the programs that save them: a
// window's surface exactly as drawn, and an icon. The caller writes the bytes.
#pragma once

#include <optional>
#include <string>

#include "platform/icon.h"
#include "platform/window.h"

// The whole client surface, one PNG pixel for each surface pixel, however the
// screen is scaled. Nothing for no window or when the encoder fails.
std::optional<std::string> SurfacePng(WindowHandle window);

// The icon at size x size pixels, each pixel the average of the part of the
// icon it covers, so that whole multiples of the icon's size stay crisp.
// Nothing for an empty icon, a size below 1 or when the encoder fails.
std::optional<std::string> IconPng(const IconImage& icon, int size);
