// What the files of the platform layer share. Internal to platform/ and its
// testing/ folder.
#pragma once

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMargins>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QScrollBar>
#include <QString>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

#include "gui/menu.h"
#include "gui/scroll_bar.h"
#include "gui/window.h"
#include "picture/canvas.h"
#include "picture/icon.h"
#include "picture/pixel_image.h"

// Where a client area lies on its top-level window's device pixels: on a
// scaled screen its (0, 0) may fall between two of them.
struct DevicePlacement {
    qreal scale = 1;  // device pixels to a client pixel
    QPointF origin;   // the client's (0, 0) in the window's device pixels
};
DevicePlacement DevicePlacementOf(const QWidget& client);

// The client pixel that a device pixel of the window shows, along one axis:
// the one its centre lies in. Painting and the pointer both go by it, so that
// a press lands on what the pixel under it shows at any scale.
inline int ClientPixelAt(int device, qreal origin, qreal scale) {
    return qFloor((device + 0.5 - origin) / scale);
}

// The first device pixel that shows client pixel, or a later one, along one axis.
inline int FirstDevicePixelOf(int client, qreal origin, qreal scale) {
    return qCeil(origin + client * scale - 0.5);
}

// The client area: shows the window's surface, a picture of our own that Qt
// reads in place, scaled as a whole (nearest pixel, by ClientPixelAt) on a
// scaled screen so that pixel art stays crisp. Drawing writes the surface
// through its plane alone, so that it makes no call into Qt.
class ClientWidget : public QWidget {
  public:
    // The surface is a null picture when there was no memory for it.
    ClientWidget(int width, int height);
    const QImage& Surface() const { return shown_; }
    PixelPlane Pixels() { return surface_.Plane(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The rectangle's device pixels on a scaled screen, each showing the
    // client pixel ClientPixelAt gives; false where Qt's own scaling is to
    // show it: at scale 1, and without memory for the pixels, where a picture
    // a little off at a fractional scale is better than none.
    bool PaintDevicePixels(QPainter& painter, const QRect& rect);

    PixelImage surface_;
    // The surface's pixels as Qt paints them, without a copy.
    QImage shown_;
};

// The top-level window; its close box becomes a Close message.
class FrameWidget : public QMainWindow {
  public:
    explicit FrameWidget(WindowHandle handle);

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Watches the window system's exposures of its own top-level window.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    WindowHandle handle_;
};

// No pixel: any rectangle joined to it is that rectangle.
inline constexpr PixelRect NOTHING_CHANGED{INT_MAX, INT_MAX, INT_MIN, INT_MIN};

struct WindowRecord {
    WindowProcedure procedure;
    FrameWidget* frame;
    ClientWidget* client;
    PixelRect changed = NOTHING_CHANGED;  // the part of the surface not yet on the screen
    QPoint outerTopLeft;                  // where the frame's corner was asked to be
    WindowHandle keptOnScreenOf = NO_WINDOW;
    QMargins knownFrame;  // the frame's size when the corner was last kept
    bool paintPending = false;
    bool awaitingFirstExposure = false;
    bool destroying = false;
    std::map<int, QAction*> menuItems;
};

// Nothing for a destroyed window. The record lives until DestroyAppWindow.
WindowRecord* FindWindowRecord(WindowHandle window);

// The window whose client area the widget is, or NO_WINDOW.
WindowHandle WindowOfClient(const QWidget* widget);

// Sees every message just before its window's procedure does, from the
// Create inside CreateAppWindow on; nullptr, as in the programs, for none.
using MessageWatcher = void (*)(WindowHandle window, const WindowMessage& message);
void SetMessageWatcher(MessageWatcher watcher);

// The procedure, then the default handling if the procedure left the
// message, then the changed surfaces to the screen. Returns whether the
// procedure handled it.
bool DeliverMessage(WindowHandle window, const WindowMessage& message);

inline void MarkSurfaceChanged(WindowRecord& record, const PixelRect& rect) {
    PixelRect& changed = record.changed;
    if (rect.left < changed.left) {
        changed.left = rect.left;
    }
    if (rect.top < changed.top) {
        changed.top = rect.top;
    }
    if (rect.right > changed.right) {
        changed.right = rect.right;
    }
    if (rect.bottom > changed.bottom) {
        changed.bottom = rect.bottom;
    }
}

void MarkWidgetChanged(QWidget* widget);
void ShowChangedSurfaces();

void BuildMenuBar(WindowHandle window, WindowRecord& record, const MenuTemplate& menu);
QIcon IconFromImage(const IconImage& image);
// The icon's pixels; a null image for an empty icon.
QImage IconPicture(const IconImage& image);

// Code page 932 program text for the screen.
QString ScreenText(std::string_view text);

// Hands mouse messages to the window under the pointer, unless an open
// modal box or dialog blocks that window.
void InstallMouseRouting();

// A question, warning or file dialog open on owner's behalf, for as long as
// this lives: owner's window takes no mouse message meanwhile, nor does any
// window when the owner is NO_WINDOW (modal to the whole application).
class ModalBlock {
  public:
    explicit ModalBlock(WindowHandle owner);
    ~ModalBlock();
    ModalBlock(const ModalBlock&) = delete;
    ModalBlock& operator=(const ModalBlock&) = delete;

  private:
    WindowHandle owner_;
};

bool BlockedByModal(WindowHandle window);
// Whether any question, warning or file dialog is open.
bool AnyModalOpen();

// Nothing for no bar or a bar whose window is gone.
QScrollBar* FindScrollBar(ScrollBarHandle bar);

inline QRgb QtColour(Colour colour) {
    return PixelOfColour(colour);
}
