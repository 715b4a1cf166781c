// What the parts palette and the overview share: how they are opened, and
// how they behave once the main window has gone.
#pragma once

#include "platform/window.h"
#include "res/resources.h"

// Creates the window from its template, with the client size the template
// gives and the frame's top-left corner at (left, top) on the screen, or the
// least distance from there that keeps the whole frame on the main window's
// screen, stores
// its handle in window, then shows it and paints it at once. The handle is
// stored first so that the window's own paint can already draw through it.
void OpenToolWindow(WindowHandle& window, const DialogTemplate& dialog, int left, int top,
                    WindowProcedure procedure);

// The tool windows are not closed with the main window, but its end frees the
// tile sheet and ends the editor: from then on they draw nothing and answer
// only their close box. True for a message to be passed over for that reason.
bool IgnoredSinceMainWindowEnded(const WindowMessage& message);
