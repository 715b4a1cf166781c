// A window's client area: it owns the window's pixel image, which painting
// and the core's reports draw into as a canvas, and shows it on the screen,
// scaled as a whole (nearest pixel) on a scaled screen so that pixel art
// stays crisp. A drawing's canvas handed back shows what it changed, at once or
// with the rest of the user event being handled (WindowShows).
#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QtMath>
#include <optional>

#include "gui/window_shows.h"
#include "picture/canvas.h"
#include "picture/pixel_image.h"

enum class MouseAction { LeftDown, Move, LeftUp, RightDown };

// What the pointer resting on a client pixel shows, and the client
// rectangle that the text holds for.
struct ClientToolTip {
    QString text;
    QRect area;
};

// What a window does with its client area: the whole paint, and the mouse
// in client pixels that the routing hands it.
class ClientHandler {
  public:
    virtual void PaintClient(Canvas& canvas) = 0;
    virtual void ClientMouse(MouseAction action, int x, int y) = 0;
    // Whole notches, positive away from the user, and whether they ask for columns.
    virtual void ClientWheel(int notches, bool across) = 0;
    // While a question or a file dialog that the window owns stands open.
    virtual bool MouseBlocked() const = 0;
    // Most windows tell nothing where the pointer rests.
    virtual std::optional<ClientToolTip> ToolTipAt(int /*x*/, int /*y*/) const {
        return std::nullopt;
    }

  protected:
    ~ClientHandler() = default;
};

class ClientArea : public QWidget {
  public:
    // Without memory for the image it has none (HasImage).
    ClientArea(int width, int height, ClientHandler& handler, WindowShows& shows);
    bool HasImage() const { return !image_.Empty(); }
    ClientHandler& Handler() const { return handler_; }

    // Paints the whole area now and shows it, as at the window's showing.
    void PaintAll();
    // The whole area is painted afresh at its next paint event, which the
    // loop delivers: after an exposure by the window system.
    void Invalidate();

    // The image as a canvas, for one drawing.
    Canvas ImageCanvas() { return Canvas(image_.Plane()); }
    // Shows the image's pixels of rect on the screen, now or as the user
    // event being handled ends.
    void ShowChanged(const PixelRect& rect);

    // The mouse and the wheel in client pixels, each one user event for the
    // handler: what it draws shows once, as it returns.
    void Mouse(MouseAction action, int x, int y);
    void Wheel(int notches, bool across);

  protected:
    // The handler's tooltip, where the pointer rests.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The mouse the routing hands over, in client pixels.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void PaintImage();
    // The rectangle's device pixels on a scaled screen, each showing the
    // client pixel ClientPixelAt gives; false where Qt's own scaling is to
    // show it: at scale 1, and without memory for the pixels, where a picture
    // a little off at a fractional scale is better than none.
    bool PaintDevicePixels(QPainter& painter, const QRect& rect);

    ClientHandler& handler_;
    WindowShows& shows_;
    PixelImage image_;
    // The image's pixels as Qt paints them, without a copy.
    QImage shown_;
    bool invalid_ = true;
};

// A drawing on a client area's image; handing it back shows what changed.
// On no area it draws nothing.
class ClientCanvas : public Canvas {
  public:
    explicit ClientCanvas(ClientArea* area);
    ~ClientCanvas();
    ClientCanvas(const ClientCanvas&) = delete;
    ClientCanvas& operator=(const ClientCanvas&) = delete;

  private:
    ClientArea* area_;
};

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
