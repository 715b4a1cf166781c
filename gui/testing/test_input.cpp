// Input for tests and tools, delivered as the user's would be: mouse events to
// the top-level window, scroll bar actions, menu choices and the close box.
#include "gui/testing/test_input.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>
#include <optional>

#include "gui/platform_internal.h"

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
void SendClientMouseInput(WindowHandle window, MouseInput input, QPointF point) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || record->frame->windowHandle() == nullptr) {
        return;
    }
    QWindow* topLevel = record->frame->windowHandle();
    point = record->client->mapTo(record->frame, point);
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
    }
}

}  // namespace

void ResetMouseInput() {
    PointerGlobal.reset();
    HeldButtons = Qt::NoButton;
}

void SendMouseInput(WindowHandle window, MouseInput input, int x, int y) {
    SendClientMouseInput(window, input, QPointF(x, y));
}

void SendScreenMouseInput(WindowHandle window, MouseInput input, int x, int y) {
    if (const WindowRecord* record = FindWindowRecord(window)) {
        // The device pixel's top-left corner, as the window system gives it.
        const DevicePlacement placement = DevicePlacementOf(*record->client);
        const QPointF first(FirstDevicePixelOf(0, placement.origin.x(), placement.scale),
                            FirstDevicePixelOf(0, placement.origin.y(), placement.scale));
        const QPointF device = first + QPointF(x, y);
        SendClientMouseInput(window, input, (device - placement.origin) / placement.scale);
    }
}

void RequestScroll(ScrollBarHandle bar, ScrollStep request) {
    QScrollBar* widget = FindScrollBar(bar);
    if (widget == nullptr) {
        return;
    }
    switch (request) {
        case ScrollStep::LineBack:
            return widget->triggerAction(QAbstractSlider::SliderSingleStepSub);
        case ScrollStep::LineForward:
            return widget->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        case ScrollStep::PageBack:
            return widget->triggerAction(QAbstractSlider::SliderPageStepSub);
        case ScrollStep::PageForward:
            return widget->triggerAction(QAbstractSlider::SliderPageStepAdd);
        case ScrollStep::Top:
            return widget->triggerAction(QAbstractSlider::SliderToMinimum);
        case ScrollStep::Bottom:
            return widget->triggerAction(QAbstractSlider::SliderToMaximum);
        case ScrollStep::ThumbPosition:
        case ScrollStep::ThumbTrack:
            return;  // only DragScrollBarThumb makes these
    }
}

void DragScrollBarThumb(ScrollBarHandle bar, int position) {
    QScrollBar* widget = FindScrollBar(bar);
    if (widget == nullptr) {
        return;
    }
    widget->setSliderDown(true);
    widget->setSliderPosition(position);
    widget->setSliderDown(false);
}

void ChooseMenuItem(WindowHandle window, int commandId) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return;
    }
    const auto found = record->menuItems.find(commandId);
    if (found != record->menuItems.end()) {
        found->second->trigger();
    }
}

void ClickCloseBox(WindowHandle window) {
    if (const WindowRecord* record = FindWindowRecord(window)) {
        record->frame->close();
    }
}

void WatchWindowMessages(void (*watcher)(WindowHandle window, const WindowMessage& message)) {
    SetMessageWatcher(watcher);
}
