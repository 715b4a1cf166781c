// One event filter over the application routes the mouse and the wheel.
#include "gui/mouse_routing.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <QtMath>

#include "gui/client_area.h"

namespace {

// Qt hands widgets the pointer rounded to whole pixels of the window's own,
// and its global position goes through the window's rounded place on the
// screen; on a scaled screen both can miss the device pixel by one. The
// top-level window's event still has the exact position in its own device
// pixels.
struct DevicePointer {
    QPointer<QWindow> window;
    QPoint pixel;
    QPointF global;
};

ClientArea* ClientAreaOf(QObject* object) {
    return dynamic_cast<ClientArea*>(object);
}

// The client area that is the widget or holds it as a scroll bar.
ClientArea* ClientAreaOrBarOf(QWidget* widget) {
    if (ClientArea* area = ClientAreaOf(widget)) {
        return area;
    }
    return qobject_cast<QScrollBar*>(widget) == nullptr ? nullptr
                                                        : ClientAreaOf(widget->parentWidget());
}

class MouseRouter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    void NoteDevicePointer(QWindow& window, const QMouseEvent& event);
    const DevicePointer* ExactPointerOf(const QMouseEvent& event) const;
    QPoint ClientPixelUnder(const QWidget& under, const QMouseEvent& event) const;
    QWidget* WidgetUnderPointer(const QMouseEvent& event) const;
    void RouteToClientUnderPointer(const QMouseEvent& event);
    bool RouteWheel(QWidget& receiver, const QWheelEvent& event);

    DevicePointer lastDevicePointer_;
    // The parts of a notch that a smooth wheel has turned so far, in eighths of a degree.
    QPoint unspentWheel_;
    // An event this router hands to a client area passes it.
    bool handing_ = false;
};

void MouseRouter::NoteDevicePointer(QWindow& window, const QMouseEvent& event) {
    const QPointF device = event.position() * window.devicePixelRatio();
    lastDevicePointer_ = {&window, QPoint(qFloor(device.x() + 1e-6), qFloor(device.y() + 1e-6)),
                          event.globalPosition()};
}

// The window's exact pointer, when the widget's event is the one it noted.
const DevicePointer* MouseRouter::ExactPointerOf(const QMouseEvent& event) const {
    const QPointF global = event.globalPosition();
    const QPointF noted = lastDevicePointer_.global;
    const bool same = lastDevicePointer_.window != nullptr && qAbs(noted.x() - global.x()) <= 1 &&
                      qAbs(noted.y() - global.y()) <= 1;
    return same ? &lastDevicePointer_ : nullptr;
}

// The client pixel of under that the pointer is on: the one the device pixel
// under it shows, when the exact pointer is known in under's own window.
QPoint MouseRouter::ClientPixelUnder(const QWidget& under, const QMouseEvent& event) const {
    const DevicePointer* exact = ExactPointerOf(event);
    if (exact != nullptr && under.window()->windowHandle() == exact->window) {
        const DevicePlacement placement = DevicePlacementOf(under);
        return {ClientPixelAt(exact->pixel.x(), placement.origin.x(), placement.scale),
                ClientPixelAt(exact->pixel.y(), placement.origin.y(), placement.scale)};
    }
    const QPointF local = under.mapFromGlobal(event.globalPosition());
    return {qFloor(local.x()), qFloor(local.y())};
}

// The widget that shows the device pixel under the pointer.
QWidget* MouseRouter::WidgetUnderPointer(const QMouseEvent& event) const {
    QPointF global = event.globalPosition();
    if (const DevicePointer* exact = ExactPointerOf(event)) {
        const qreal scale = exact->window->devicePixelRatio();
        global = exact->window->mapToGlobal((QPointF(exact->pixel) + QPointF(0.5, 0.5)) / scale);
    }
    return QApplication::widgetAt(QPoint(qFloor(global.x()), qFloor(global.y())));
}

// Qt sends every mouse event to the widget that got the press until the
// button comes up. Our windows never capture the mouse: each event goes to
// the client area under the pointer, in its own client pixels, and to none
// when the pointer is over no client area of ours or over a window that an
// open question or dialog blocks, wherever the press began.
void MouseRouter::RouteToClientUnderPointer(const QMouseEvent& event) {
    const QEvent::Type type = event.type();
    const Qt::MouseButton button = event.button();
    const bool handled = type == QEvent::MouseMove ||
                         (type == QEvent::MouseButtonPress &&
                          (button == Qt::LeftButton || button == Qt::RightButton)) ||
                         (type == QEvent::MouseButtonRelease && button == Qt::LeftButton);
    // A double click has already arrived as its second press.
    if (!handled) {
        return;
    }
    QWidget* under = WidgetUnderPointer(event);
    ClientArea* target = ClientAreaOf(under);
    if (target == nullptr || target->Handler().MouseBlocked()) {
        return;
    }
    const QPointF pixel(ClientPixelUnder(*under, event));
    QMouseEvent routed(type, pixel, target->mapToGlobal(pixel), button, event.buttons(),
                       event.modifiers());
    handing_ = true;
    QCoreApplication::sendEvent(target, &routed);
    handing_ = false;
}

// A wheel turned over a client area or its scroll bars goes to that window in
// whole notches, not to the bar, which would move several lines a notch. A
// smooth wheel's parts add up until they make a notch.
bool MouseRouter::RouteWheel(QWidget& receiver, const QWheelEvent& event) {
    ClientArea* target = ClientAreaOrBarOf(&receiver);
    if (target == nullptr) {
        return false;
    }
    if (target->Handler().MouseBlocked()) {
        return true;
    }
    const QPoint delta = event.angleDelta();
    const bool across = delta.x() != 0 || event.modifiers().testFlag(Qt::ShiftModifier);
    unspentWheel_ += delta;
    const int eighths =
        across ? (delta.x() != 0 ? unspentWheel_.x() : unspentWheel_.y()) : unspentWheel_.y();
    const int notches = eighths / QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) {
        unspentWheel_ = QPoint();
        target->Wheel(notches, across);
    }
    return true;
}

bool MouseRouter::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Wheel && receiver->isWidgetType()) {
        return RouteWheel(*static_cast<QWidget*>(receiver),
                          *static_cast<const QWheelEvent*>(event));
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            break;
        default:
            return false;
    }
    if (receiver->isWindowType()) {
        NoteDevicePointer(*static_cast<QWindow*>(receiver),
                          *static_cast<const QMouseEvent*>(event));
        return false;
    }
    if (handing_ || ClientAreaOf(receiver) == nullptr) {
        return false;
    }
    RouteToClientUnderPointer(*static_cast<const QMouseEvent*>(event));
    return true;
}

}  // namespace

void InstallMouseRouting(QApplication& app) {
    app.installEventFilter(new MouseRouter(&app));
}
