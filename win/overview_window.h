// The overview window: the whole map at 3 pixels a cell with the frame of the
// main view (win/overview_painting.h), where a press or a drag moves the view.
#pragma once

#include "platform/window.h"

// Every overview painting draws into this window. Kept when the overview
// closes; calls on a closed window do nothing.
extern WindowHandle OverviewWindow;

// Grays the overview's menu item and sets OverviewOpen, then opens the
// overview with its left edge level with the main window's and its top on the
// main window's bottom edge. Closing it enables the item and clears the flag.
void OpenOverviewWindow();

bool OverviewWindowProc(WindowHandle window, const WindowMessage& message);
