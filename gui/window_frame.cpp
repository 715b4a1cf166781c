// Frames of a fixed size, their place on the screen and their exposures.
#include "gui/window_frame.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "gui/window_placement.h"

FramePlacement::FramePlacement(QWidget& frame, ClientArea* client, QPoint outerTopLeft,
                               QWidget* keptOnScreenOf)
    : QObject(&frame),
      frame_(frame),
      client_(client),
      outerTopLeft_(outerTopLeft),
      keptOnScreenOf_(keptOnScreenOf) {
    frame.move(outerTopLeft);  // before the window exists: the frame's corner
    frame.winId();             // the window system's window, so that its exposures can be watched
    frame.windowHandle()->installEventFilter(this);
}

// The asked corner of the frame, moved where the whole frame, as far as its
// size is known, lies in the available area of the screen it is kept on.
QPoint FramePlacement::CornerOnScreen() const {
    if (keptOnScreenOf_ == nullptr || keptOnScreenOf_->screen() == nullptr) {
        return outerTopLeft_;
    }
    const QScreen* screen = keptOnScreenOf_->screen();
    const QRect area = screen->availableGeometry();
    // At a fractional scale the screen's and the frame's sizes in whole
    // window pixels are rounded either way from the device's: one window pixel
    // less on the right and at the bottom keeps every device pixel on the screen.
    const qreal scale = screen->devicePixelRatio();
    const int rounding = scale == std::floor(scale) ? 0 : 1;
    const QSize size = frame_.windowHandle()->frameGeometry().size();
    const QPoint asked = outerTopLeft_;
    const PixelRect kept =
        KeptInside({asked.x(), asked.y(), asked.x() + size.width(), asked.y() + size.height()},
                   {area.left(), area.top(), area.left() + area.width() - rounding,
                    area.top() + area.height() - rounding});
    return {kept.left, kept.top};
}

// Qt puts the client area, not the frame, at the asked corner, and a window
// manager frames a window only as it maps it and tells the frame's size a
// little later. Each time the frame's size is newly known the window is asked
// to put the frame's corner there; a move by the user changes no frame size
// and so stands.
void FramePlacement::KeepOuterCorner() {
    QWindow* window = frame_.windowHandle();
    const QMargins frame = window->frameMargins();
    if (knownFrame_ == frame) {
        return;
    }
    knownFrame_ = frame;
    const QPoint corner = CornerOnScreen();
    if (window->framePosition() != corner) {
        window->setPosition(corner + QPoint(frame.left(), frame.top()));
    }
}

void FramePlacement::Show() {
    // Its size is known once its layout has run, and a frame the manager adds
    // later places it again.
    frame_.layout()->activate();
    // On a scaled screen Qt asks the manager for sizes in steps of a scaled
    // pixel counted from nothing, and a manager that keeps to the steps
    // rounds the fixed size down to one (135 device rows to 134 at 1.5);
    // counted from the fixed size itself, the fixed size is a step.
    frame_.setBaseSize(frame_.minimumSize());
    frame_.move(CornerOnScreen());
    frame_.show();
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!frame_.isVisible()) {
        return false;
    }
    if (type == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        // The first exposure is the showing's own, which paints what was not
        // painted yet.
        if (exposed_ && client_ != nullptr) {
            client_->Invalidate();
        }
        exposed_ = true;
    }
    // From the first exposure on: the window is on the screen then, and the
    // manager is framing it.
    if (exposed_ && (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize)) {
        KeepOuterCorner();
    }
    return false;
}

Qt::WindowFlags FixedFrameFlags(bool minimizeBox) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

// A device pixel half on the bar and half on the client would show one of
// them and could not tell which a press on it meant.
void StartClientOnDevicePixel(QWidget& bar) {
    const qreal scale = bar.window()->devicePixelRatioF();
    if (scale == 1) {
        return;
    }
    const int natural = bar.sizeHint().height();
    int best = natural;
    qreal bestLeftOver = 1;
    for (int height = natural; height < natural + 8; ++height) {
        const qreal device = height * scale;
        const qreal leftOver = device - std::floor(device);
        if (leftOver < bestLeftOver - 1e-9) {
            best = height;
            bestLeftOver = leftOver;
        }
    }
    bar.setFixedHeight(best);
}

PixelRect OuterRect(const QWidget& frame) {
    // The window's own idea of its frame: the widget's may lag behind it.
    const QWindow* window = frame.windowHandle();
    if (window == nullptr) {
        return {0, 0, 0, 0};
    }
    const QRect outer = window->frameGeometry();
    return {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
}
