// The main window's two scroll bars, which stand for the view origin.
#pragma once

#include "platform/scroll_bar.h"
#include "platform/window.h"

// NO_SCROLL_BAR until CreateScrollBars.
extern ScrollBarHandle HorizontalScrollBar;
extern ScrollBarHandle VerticalScrollBar;

// The horizontal bar 0-162 at 0 under the view, the vertical bar 0-20 at 20
// beside it.
void CreateScrollBars();

// The scrolling rules' request code for a request of the platform's bars.
int ScrollCode(ScrollRequest request);
