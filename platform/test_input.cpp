/*
 * Drives windows the way a user would, for tests. Mouse input goes through QTest to the top-level
 * QWindow, so it passes the same event filtering and routing as real input. Scroll requests
 * trigger the bar's own slider actions, menu items are fired by command id, and a close-box click
 * goes through the frame's close handling. Each function does nothing for an unknown handle.
 */
#include "platform/test_input.h"

#include <QTest>
#include <QWindow>

#include "platform/platform_internal.h"

void SendMouseInput(WindowHandle window, MouseInput input, int x, int y) {
    const WindowRecord* record = FindWindowRecord(window);
    // The QWindow exists only once the native window has been made, and QTest needs it as the
    // receiver.
    if (record == nullptr || record->frame->windowHandle() == nullptr) {
        return;
    }
    QWindow* topLevel = record->frame->windowHandle();
    // Client coordinates become coordinates in the frame widget, which match the top-level
    // window's own. For example, a client placed at (0, 20) in the frame turns (5, 5) into (5,
    // 25).
    const QPoint point = record->client->mapTo(record->frame, QPoint(x, y));
    switch (input) {
        case MouseInput::LeftPress:
            QTest::mousePress(topLevel, Qt::LeftButton, {}, point);
            break;
        case MouseInput::Move:
            QTest::mouseMove(topLevel, point);
            break;
        case MouseInput::LeftRelease:
            QTest::mouseRelease(topLevel, Qt::LeftButton, {}, point);
            break;
    }
}

void RequestScroll(ScrollBarHandle bar, ScrollRequest request) {
    QScrollBar* widget = FindScrollBar(bar);
    if (widget == nullptr) {
        return;
    }
    switch (request) {
        case ScrollRequest::LineUp:
            // triggerAction moves the bar by its single or page step, or to an end, as a click on
            // the bar's parts would.
            return widget->triggerAction(QAbstractSlider::SliderSingleStepSub);
        case ScrollRequest::LineDown:
            return widget->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        case ScrollRequest::PageUp:
            return widget->triggerAction(QAbstractSlider::SliderPageStepSub);
        case ScrollRequest::PageDown:
            return widget->triggerAction(QAbstractSlider::SliderPageStepAdd);
        case ScrollRequest::Top:
            return widget->triggerAction(QAbstractSlider::SliderToMinimum);
        case ScrollRequest::Bottom:
            return widget->triggerAction(QAbstractSlider::SliderToMaximum);
        case ScrollRequest::ThumbPosition:
        case ScrollRequest::ThumbTrack:
            return;  // only DragScrollBarThumb makes these
    }
}

void DragScrollBarThumb(ScrollBarHandle bar, int position) {
    QScrollBar* widget = FindScrollBar(bar);
    if (widget == nullptr) {
        return;
    }
    // The position is set while the slider is down, so the change arrives as a drag of the thumb.
    // Releasing the slider then ends the drag.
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
        // Firing the action behaves like choosing the item in the menu. An id without an item is
        // ignored.
        found->second->trigger();
    }
}

void ClickCloseBox(WindowHandle window) {
    if (const WindowRecord* record = FindWindowRecord(window)) {
        // close() sends a close event. FrameWidget ignores it and delivers a Close message
        // instead, whose default handling destroys the window.
        record->frame->close();
    }
}
