#include <QApplication>
#include <QMouseEvent>
#include <QtMath>

#include "platform/platform_internal.h"

namespace {

// Qt's widgets get the pointer rounded to whole pixels of the window's own; on
// a scaled screen it lies between them, and rounding would hand a press on the
// right or bottom half of a pixel to the next one. The top-level window's
// event still has the exact position.
QPointF ExactPointer;

QPointF PointerOf(const QMouseEvent& event) {
    const QPointF rounded = event.globalPosition();
    const bool same =
        qAbs(ExactPointer.x() - rounded.x()) <= 0.5 && qAbs(ExactPointer.y() - rounded.y()) <= 0.5;
    return same ? ExactPointer : rounded;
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
            if (event.button() != Qt::LeftButton) {
                return;
            }
            kind = MessageKind::LeftButtonDown;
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
    const QPointF global = PointerOf(event);
    QWidget* under = QApplication::widgetAt(QPoint(qFloor(global.x()), qFloor(global.y())));
    const WindowHandle target = WindowOfClient(under);
    if (target == NO_WINDOW || BlockedByModal(target)) {
        return;
    }
    const QPointF local = under->mapFromGlobal(global);
    DeliverMessage(target, {.kind = kind, .x = qFloor(local.x()), .y = qFloor(local.y())});
}

class MouseRouter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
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
            ExactPointer = static_cast<const QMouseEvent*>(event)->globalPosition();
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
