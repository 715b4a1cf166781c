// Window surfaces as canvases, and the single drawing operations on them.
#include "gui/drawing.h"

#include "gui/platform_internal.h"

namespace {

// A window not found gives an empty plane, so its canvas draws nothing.
PixelPlane SurfacePlane(WindowHandle window) {
    WindowRecord* record = FindWindowRecord(window);
    return record == nullptr ? PixelPlane{} : record->client->Pixels();
}

}  // namespace

WindowCanvas::WindowCanvas(WindowHandle window) : Canvas(SurfacePlane(window)), window_(window) {}

WindowCanvas::~WindowCanvas() {
    const PixelRect changed = Changed();
    WindowRecord* record = FindWindowRecord(window_);
    // Only a non-empty span (left before right) is marked, and only while the window still exists.
    if (record != nullptr && changed.left < changed.right) {
        MarkSurfaceChanged(*record, changed);
    }
}

void FillSolidRect(WindowHandle window, const PixelRect& rect, Colour colour) {
    // The temporary canvas ends with this statement, so the fill is marked to be shown at once.
    WindowCanvas(window).Fill(rect, colour);
}

Colour SurfacePixel(WindowHandle window, int x, int y) {
    return WindowCanvas(window).Pixel(x, y);
}
