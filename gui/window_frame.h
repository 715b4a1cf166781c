// What the three windows' frames share: a client area of a fixed size that
// the user cannot resize, the frame's corner where it was asked to be (kept
// on a screen when asked), the window's exposures repainting the client area,
// and the frame's outer rectangle.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "gui/client_area.h"
#include "picture/pixels.h"

// Watches the window system's window of frame: each exposure after the first
// paints client afresh (a window of Qt's own widgets has none: Qt repaints
// them), and each newly known frame size moves the frame's
// corner to outerTopLeft, or the least distance from there that keeps the
// whole frame on keptOnScreenOf's screen when that is given. Lives as the
// frame's child.
class FramePlacement : public QObject {
  public:
    FramePlacement(QWidget& frame, ClientArea* client, QPoint outerTopLeft,
                   QWidget* keptOnScreenOf);

    // Shows the frame at its corner, hidden until now.
    void Show();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPoint CornerOnScreen() const;
    void KeepOuterCorner();

    QWidget& frame_;
    QPointer<ClientArea> client_;
    QPoint outerTopLeft_;
    QPointer<QWidget> keptOnScreenOf_;
    QMargins knownFrame_;
    bool exposed_ = false;
};

// The flags of a window with a title bar, a system menu and a close box, and
// a minimize box when asked.
Qt::WindowFlags FixedFrameFlags(bool minimizeBox);

// On a scaled screen the menu bar is made a little taller where that puts
// the client area's top on a whole device pixel.
void StartClientOnDevicePixel(QWidget& bar);

// The window's outer rectangle on the screen, the window system's frame included.
PixelRect OuterRect(const QWidget& frame);
