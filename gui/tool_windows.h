// What the parts palette and the overview share: one description of each,
// from which it is opened beside the main window with its menu item grayed
// and closed with the item enabled again, and how they behave once the main
// window has gone.
#pragma once

#include "gui/editor_session.h"
#include "gui/window.h"
#include "res/resources.h"

// A frame's top-left corner on the screen.
struct OuterCorner {
    int left;
    int top;
};

struct ToolWindow {
    const DialogTemplate& dialog;
    int commandId;                        // the menu item that opens it
    WindowHandle EditorWindows::*handle;  // where its handle is kept
    WindowProcedure procedure;
    // Where it opens, given the main window's outer rectangle.
    OuterCorner (*place)(const PixelRect& main);
};

// Grays the tool's menu item, creates the window from its template with the
// client size the template gives at its place, or the least distance from
// there that keeps the whole frame on the main window's screen, stores its
// handle, then shows it and paints it at once. The handle is stored first so
// that the window's own paint can already draw through it. Without memory for
// the window's picture it warns, and the item stays enabled.
void OpenToolWindow(const ToolWindow& tool);

// Enables the tool's menu item again and destroys the window.
void CloseToolWindow(const ToolWindow& tool, WindowHandle window);

// The tool windows are not closed with the main window, but its end frees the
// tile sheet and ends the editor: from then on they draw nothing and answer
// only their close box. True for a message to be passed over for that reason.
bool IgnoredSinceMainWindowEnded(const WindowMessage& message);
