// One step that a scroll bar asks for: as the window system reports it and
// as the scrolling rules take it.
#pragma once

enum class ScrollStep {
    LineBack,  // up, or left
    LineForward,
    PageBack,
    PageForward,
    ThumbPosition,  // the thumb was let go
    ThumbTrack,     // the thumb is being dragged
    Top,            // or the left end
    Bottom,         // or the right end
};
