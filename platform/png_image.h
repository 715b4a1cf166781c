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

// Nothing for an empty icon or when the encoder fails.
std::optional<std::string> IconPng(const IconImage& icon);
