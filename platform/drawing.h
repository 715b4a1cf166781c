// Drawing into a window's surface. Every operation writes its pixels at once,
// and the changed surfaces are on the screen before control returns to the
// message loop or a message box opens.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/bitmap.h"
#include "platform/window.h"

inline constexpr PixelRect NO_CLIP{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max(),
                                   std::numeric_limits<int>::max()};

// Copies the whole bitmap with its top-left pixel at (x, y), writing only the
// pixels inside clip; what falls outside the bitmap or the surface is left alone.
void DrawBitmap(WindowHandle window, BitmapHandle bitmap, int x, int y, const PixelRect& clip);

// Fills the pixels of rect with one colour.
void FillSolidRect(WindowHandle window, const PixelRect& rect, Colour colour);

// INVALID_COLOUR outside the surface or for no window.
Colour SurfacePixel(WindowHandle window, int x, int y);
