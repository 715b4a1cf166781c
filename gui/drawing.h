// Drawing into a window's surface. A paint takes the surface once as a
// WindowCanvas; what is drawn on it is on the screen before control returns to
// the message loop or a message box opens. The single operations below take
// and hand back a canvas of their own.
#pragma once

#include "gui/window.h"
#include "picture/canvas.h"

// The client surface of window for as long as this lives, which must end
// before any message reaches a procedure; handing it back marks what was
// drawn to be shown. For no window, or a destroyed one, it draws nothing.
class WindowCanvas : public Canvas {
  public:
    explicit WindowCanvas(WindowHandle window);
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

  private:
    WindowHandle window_;
};

// Fills the pixels of rect with one colour.
void FillSolidRect(WindowHandle window, const PixelRect& rect, Colour colour);

// INVALID_COLOUR outside the surface or for no window.
Colour SurfacePixel(WindowHandle window, int x, int y);
