// What tests read of the windows and how they work them beyond the user's
// input: the client area's pixel image, the menu's items, a fresh paint, and
// the events the loop has queued. For tests, tools and benchmarks only.
#pragma once

#include <QAction>
#include <QWidget>
#include <string>

#include "gui/client_area.h"
#include "picture/pixels.h"

// The window's client area; nullptr for no window.
ClientArea* ClientOf(QWidget* window);

// A pixel of the window's image; INVALID_COLOUR outside it or for no window.
Colour ImagePixel(QWidget* window, int x, int y);

// Fills the pixels of rect in the window's image with one colour, and shows them.
void FillClient(QWidget* window, const PixelRect& rect, Colour colour);

// The whole client area painted afresh, as after an exposure; nothing for no window.
void PaintAgain(QWidget* window);

// The window's menu item with that command id; nullptr where there is none.
QAction* MenuItem(QWidget* window, int commandId);

// Whether the window is there for the user: shown and not yet gone.
bool WindowOpen(const QWidget* window);

// The window's caption in code page 932; empty for no window.
std::string WindowCaption(const QWidget* window);

// Handles what is queued now, as the loop would, windows that went included.
void ProcessQueuedEvents();
