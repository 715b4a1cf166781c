// Mouse messages: each goes to the window under the pointer, at the client
// pixel the screen shows there.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <QtMath>

#include "gui/platform_internal.h"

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
DevicePointer LastDevicePointer;

// The parts of a notch that a smooth wheel has turned so far, in eighths of a degree.
QPoint UnspentWheel;

void NoteDevicePointer(QWindow& window, const QMouseEvent& event) {
    const QPointF device = event.position() * window.devicePixelRatio();
    LastDevicePointer = {&window, QPoint(qFloor(device.x() + 1e-6), qFloor(device.y() + 1e-6)),
                         event.globalPosition()};
}

// The window's exact pointer, when the widget's event is the one it noted.
const DevicePointer* ExactPointerOf(const QMouseEvent& event) {
    const QPointF global = event.globalPosition();
    const QPointF noted = LastDevicePointer.global;
    const bool same = LastDevicePointer.window != nullptr && qAbs(noted.x() - global.x()) <= 1 &&
                      qAbs(noted.y() - global.y()) <= 1;
    return same ? &LastDevicePointer : nullptr;
}

// The client pixel of under that the pointer is on: the one the device pixel
// under it shows, when the exact pointer is known in under's own window.
QPoint ClientPixelUnder(const QWidget& under, const QMouseEvent& event) {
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
QWidget* WidgetUnderPointer(const QMouseEvent& event) {
    QPointF global = event.globalPosition();
    if (const DevicePointer* exact = ExactPointerOf(event)) {
        const qreal scale = exact->window->devicePixelRatio();
        global = exact->window->mapToGlobal((QPointF(exact->pixel) + QPointF(0.5, 0.5)) / scale);
    }
    return QApplication::widgetAt(QPoint(qFloor(global.x()), qFloor(global.y())));
}

// Qt sends every mouse event to the widget that got the press until the
// button comes up. Our windows never capture the mouse: each message goes to
// the window whose client area is under the pointer, in its own client
// coordinates, and to none when the pointer is over no client area of ours
// or over a window that an open question or dialog blocks, wherever the press
// began.
void RouteToWindowUnderPointer(const QMouseEvent& event) {
    MessageKind kind = MessageKind::MouseMove;
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            if (event.button() == Qt::LeftButton) {
                kind = MessageKind::LeftButtonDown;
            } else if (event.button() == Qt::RightButton) {
                kind = MessageKind::RightButtonDown;
            } else {
                return;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (event.button() != Qt::LeftButton) {
                return;
            }
            kind = MessageKind::LeftButtonUp;
            break;
        case QEvent::MouseMove:
            break;
        default:
            // A double click has already arrived as its second press.
            return;
    }
    QWidget* under = WidgetUnderPointer(event);
    const WindowHandle target = WindowOfClient(under);
    if (target == NO_WINDOW || BlockedByModal(target)) {
        return;
    }
    const QPoint pixel = ClientPixelUnder(*under, event);
    DeliverMessage(target, {.kind = kind, .x = pixel.x(), .y = pixel.y()});
}

// The window whose client area is the widget or holds it as a scroll bar.
WindowHandle WindowOfClientOrBar(const QWidget* widget) {
    const WindowHandle window = WindowOfClient(widget);
    if (window != NO_WINDOW || qobject_cast<const QScrollBar*>(widget) == nullptr) {
        return window;
    }
    return WindowOfClient(widget->parentWidget());
}

// A wheel turned over a client area or its scroll bars goes to that window in
// whole notches, not to the bar, which would move several lines a notch. A
// smooth wheel's parts add up until they make a notch.
bool RouteWheel(QWidget& receiver, const QWheelEvent& event) {
    const WindowHandle target = WindowOfClientOrBar(&receiver);
    if (target == NO_WINDOW) {
        return false;
    }
    if (BlockedByModal(target)) {
        return true;
    }
    const QPoint delta = event.angleDelta();
    const bool across = delta.x() != 0 || event.modifiers().testFlag(Qt::ShiftModifier);
    UnspentWheel += delta;
    const int eighths =
        across ? (delta.x() != 0 ? UnspentWheel.x() : UnspentWheel.y()) : UnspentWheel.y();
    const int notches = eighths / QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0) {
        return true;
    }
    UnspentWheel = QPoint();
    const WindowRecord* record = FindWindowRecord(target);
    const QPoint local = record->client->mapFromGlobal(event.globalPosition()).toPoint();
    DeliverMessage(target, {.kind = MessageKind::MouseWheel,
                            .x = local.x(),
                            .y = local.y(),
                            .wheelNotches = notches,
                            .wheelAcross = across});
    return true;
}

class MouseRouter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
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
        const auto* widget = qobject_cast<const QWidget*>(receiver);
        if (WindowOfClient(widget) == NO_WINDOW) {
            return false;
        }
        RouteToWindowUnderPointer(*static_cast<const QMouseEvent*>(event));
        return true;
    }
};

}  // namespace

void InstallMouseRouting() {
    qApp->installEventFilter(new MouseRouter(qApp));
}
