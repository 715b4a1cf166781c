// Scroll bars in a window's client area. A bar never moves by itself: the
// user's line, page and thumb requests reach the window's procedure as scroll
// messages, and the bar shows only the position that is then set.
#pragma once

#include <cstdint>

#include "gui/drawing.h"
#include "gui/window.h"

// 0 is no bar. Calls on no bar, or on a bar whose window is gone, do nothing
// and read 0.
using ScrollBarHandle = std::uint32_t;
inline constexpr ScrollBarHandle NO_SCROLL_BAR = 0;

enum class ScrollBarOrientation { Horizontal, Vertical };

ScrollBarHandle CreateScrollBar(WindowHandle window, ScrollBarOrientation orientation,
                                const PixelRect& place);

void SetScrollBarRange(ScrollBarHandle bar, int minimum, int maximum);

// A position outside the range is kept at the nearer end.
void SetScrollBarThumb(ScrollBarHandle bar, int position);
int ScrollBarThumb(ScrollBarHandle bar);
