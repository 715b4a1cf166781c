// The overview window: the whole map at 3 pixels a cell with the frame of the
// main view (picture/overview_painting.h), where a press or a drag moves the view.
#pragma once

#include "gui/editor_session.h"

// Grays the overview's menu item, then opens the overview with its left edge
// level with the main window's and its top on the main window's bottom edge.
// Closing it enables the item again.
void OpenOverviewWindow(EditorSession& session);
