// The rule that keeps a window the user could not reach on the screen.
#pragma once

#include "picture/pixels.h"

// The rectangle moved the least distance that puts it wholly inside area. One
// wider or taller than the area lies on the area's left or top edge, so that
// its title bar stays within reach.
PixelRect KeptInside(const PixelRect& wanted, const PixelRect& area);
