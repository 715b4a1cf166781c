// Input for tests and tools, delivered as the user's would be: mouse events to
// the top-level window, keys, scroll bar actions, menu choices and the close box.
#include "gui/testing/test_input.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <optional>

#include "gui/client_area.h"
#include "gui/testing/window_reading.h"

namespace {

// Where the pointer is on the screen, unknown until the first event, and the
// buttons held.
std::optional<QPointF> PointerGlobal;
Qt::MouseButtons HeldButtons;

// An event at point of the top-level window, handed to it as the window
// system hands the pointer's. As Qt does with those, a press or release away
// from where the pointer is comes after a move there, with the buttons as
// they were.
void SendMouseEvent(QWindow* window, QPointF point, QEvent::Type type, Qt::MouseButton button) {
    const QPointF global = window->mapToGlobal(point);
    if (type != QEvent::MouseMove && PointerGlobal != global) {
        SendMouseEvent(window, point, QEvent::MouseMove, Qt::NoButton);
    }
    PointerGlobal = global;
    if (type == QEvent::MouseButtonPress) {
        HeldButtons |= button;
    } else if (type == QEvent::MouseButtonRelease) {
        HeldButtons &= ~button;
    }
    QMouseEvent event(type, point, point, global, button, HeldButtons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
    QCoreApplication::processEvents();
}

// point: in the client's own coordinates, between pixels on a scaled screen.
void SendClientMouseInput(QWidget* window, MouseInput input, QPointF point) {
    const ClientArea* client = ClientOf(window);
    if (client == nullptr || window->windowHandle() == nullptr) {
        return;
    }
    QWindow* topLevel = window->windowHandle();
    point = client->mapTo(window, point);
    switch (input) {
        case MouseInput::LeftPress:
            SendMouseEvent(topLevel, point, QEvent::MouseButtonPress, Qt::LeftButton);
            break;
        case MouseInput::Move:
            SendMouseEvent(topLevel, point, QEvent::MouseMove, Qt::NoButton);
            break;
        case MouseInput::LeftRelease:
            SendMouseEvent(topLevel, point, QEvent::MouseButtonRelease, Qt::LeftButton);
            break;
        case MouseInput::MiddlePress:
            SendMouseEvent(topLevel, point, QEvent::MouseButtonPress, Qt::MiddleButton);
            break;
        case MouseInput::MiddleRelease:
            SendMouseEvent(topLevel, point, QEvent::MouseButtonRelease, Qt::MiddleButton);
            break;
    }
}

}  // namespace

void ResetMouseInput() {
    PointerGlobal.reset();
    HeldButtons = Qt::NoButton;
}

void SendMouseInput(QWidget* window, MouseInput input, int x, int y) {
    SendClientMouseInput(window, input, QPointF(x, y));
}

void SendScreenMouseInput(QWidget* window, MouseInput input, int x, int y) {
    if (const ClientArea* client = ClientOf(window)) {
        // The device pixel's top-left corner, as the window system gives it.
        const DevicePlacement placement = DevicePlacementOf(*client);
        const QPointF first(FirstDevicePixelOf(0, placement.origin.x(), placement.scale),
                            FirstDevicePixelOf(0, placement.origin.y(), placement.scale));
        const QPointF device = first + QPointF(x, y);
        SendClientMouseInput(window, input, (device - placement.origin) / placement.scale);
    }
}

void SendKeyInput(QWidget* window, const char* keys) {
    if (window == nullptr || window->windowHandle() == nullptr) {
        return;
    }
    window->activateWindow();
    QCoreApplication::processEvents();
    // Qt's test keys go in where the window system's do, through the shortcut map.
    QTest::keySequence(window->windowHandle(), QKeySequence(QString::fromLatin1(keys)));
    QCoreApplication::processEvents();
}

void RequestScroll(QScrollBar* bar, ScrollStep request) {
    if (bar == nullptr) {
        return;
    }
    switch (request) {
        case ScrollStep::LineBack:
            return bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        case ScrollStep::LineForward:
            return bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        case ScrollStep::PageBack:
            return bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        case ScrollStep::PageForward:
            return bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        case ScrollStep::Top:
            return bar->triggerAction(QAbstractSlider::SliderToMinimum);
        case ScrollStep::Bottom:
            return bar->triggerAction(QAbstractSlider::SliderToMaximum);
        case ScrollStep::ThumbPosition:
        case ScrollStep::ThumbTrack:
            return;  // only DragScrollBarThumb makes these
    }
}

void DragScrollBarThumb(QScrollBar* bar, int position) {
    if (bar == nullptr) {
        return;
    }
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
    bar->setSliderDown(false);
}

void ClickWidget(QWidget* widget, int x, int y) {
    if (widget == nullptr || widget->window()->windowHandle() == nullptr) {
        return;
    }
    QWindow* topLevel = widget->window()->windowHandle();
    const QPointF point = widget->mapTo(widget->window(), QPointF(x, y));
    SendMouseEvent(topLevel, point, QEvent::MouseButtonPress, Qt::LeftButton);
    SendMouseEvent(topLevel, point, QEvent::MouseButtonRelease, Qt::LeftButton);
}

void ChooseMenuItem(QWidget* window, int commandId) {
    if (QAction* item = MenuItem(window, commandId)) {
        item->trigger();
    }
}

void ClickCloseBox(QWidget* window) {
    if (window != nullptr) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
