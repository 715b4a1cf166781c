// Input for tests: real Qt events and widget actions, taking the path the
// user's mouse and clicks take. For tests, tools and benchmarks only.
#pragma once

#include <QScrollBar>
#include <QWidget>

#include "core/scroll_step.h"

enum class MouseInput { LeftPress, Move, LeftRelease, MiddlePress, MiddleRelease };

// The pointer as when the program started: its place unknown, no button held.
void ResetMouseInput();

// At client pixel (x, y) of a shown window. Qt hands the events on as it does
// the pointer's, so a move with the button held goes where a drag goes.
void SendMouseInput(QWidget* window, MouseInput input, int x, int y);

// At pixel (x, y) of the client area as the screen shows it, the pixels of
// ShownClientPicture: on a screen scaled by 2 that is client pixel
// (x / 2, y / 2), and the window system hands the program the position
// between client pixels.
void SendScreenMouseInput(QWidget* window, MouseInput input, int x, int y);

// Keys as QKeySequence writes them ("Ctrl+C"), typed while the window is the
// active one: the window system hands them over, shortcuts first.
void SendKeyInput(QWidget* window, const char* keys);

// A line or page request, as a click on an arrow or in the trough; Top and
// Bottom as the bar's own menu gives them. Thumb requests come from
// DragScrollBarThumb alone.
void RequestScroll(QScrollBar* bar, ScrollStep request);

// The thumb pressed, dragged to position and let go.
void DragScrollBarThumb(QScrollBar* bar, int position);

// A left click at pixel (x, y) of any widget of a shown window, such as a
// list's row, through its top-level window as the window system hands it.
void ClickWidget(QWidget* widget, int x, int y);

// As choosing the item with that command id in the window's menu: nothing
// happens while it is grayed.
void ChooseMenuItem(QWidget* window, int commandId);

// As a click on the window's close box; a window that goes is gone on return.
void ClickCloseBox(QWidget* window);
