#include "gui/window_placement.h"

#include <algorithm>

namespace {

// The start of a span of the given length moved the least distance into
// [low, high); the low end wins when it does not fit.
int KeptStart(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

}  // namespace

PixelRect KeptInside(const PixelRect& wanted, const PixelRect& area) {
    const int width = wanted.right - wanted.left;
    const int height = wanted.bottom - wanted.top;
    const int left = KeptStart(wanted.left, width, area.left, area.right);
    const int top = KeptStart(wanted.top, height, area.top, area.bottom);
    return {left, top, left + width, top + height};
}
