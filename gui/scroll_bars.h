// The main window's two scroll bars, which show the view origin.
#pragma once

#include "gui/editor_session.h"
#include "gui/scroll_bar.h"
#include "gui/window.h"

// The horizontal bar 0-162 at 0 under the view, the vertical bar 0-20 at 20
// beside it, in the main window of windows.
void CreateScrollBars(EditorWindows& windows);
