/*
 * Keeps each Qt scroll bar under a numbered handle and turns the user's slider actions into scroll
 * messages for the owning window's procedure. CreateScrollBar makes the bar a child of the
 * window's client widget, files it in a map of guarded pointers and wires three signals. Each
 * action is undone at once and delivered as a step with the position Qt wanted, and a drag's last
 * position is delivered again as ThumbPosition when the thumb is let go. The window then sets what
 * the bar shows through SetScrollBarRange and SetScrollBarThumb, each of which marks the widget
 * changed.
 */
#include "gui/scroll_bar.h"

#include <QPointer>
#include <QSignalBlocker>
#include <map>
#include <memory>
#include <optional>

#include "gui/platform_internal.h"

namespace {

// Guarded pointers: once Qt deletes a bar along with its window, its entry reads null, so
// FindScrollBar gives nullptr rather than a dangling widget.
std::map<ScrollBarHandle, QPointer<QScrollBar>> Bars;
// Handles count up from 1 and are never reused, so 0 stays NO_SCROLL_BAR.
ScrollBarHandle LastBar = NO_SCROLL_BAR;

// Actions with no scroll step, such as SliderNoAction, give nothing, and no message is sent for
// them.
std::optional<ScrollStep> RequestOfAction(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            return ScrollStep::LineBack;
        case QAbstractSlider::SliderSingleStepAdd:
            return ScrollStep::LineForward;
        case QAbstractSlider::SliderPageStepSub:
            return ScrollStep::PageBack;
        case QAbstractSlider::SliderPageStepAdd:
            return ScrollStep::PageForward;
        case QAbstractSlider::SliderMove:
            return ScrollStep::ThumbTrack;
        case QAbstractSlider::SliderToMinimum:
            return ScrollStep::Top;
        case QAbstractSlider::SliderToMaximum:
            return ScrollStep::Bottom;
        default:
            return std::nullopt;
    }
}

}  // namespace

QScrollBar* FindScrollBar(ScrollBarHandle bar) {
    const auto found = Bars.find(bar);
    return found == Bars.end() ? nullptr : found->second.data();
}

ScrollBarHandle CreateScrollBar(WindowHandle window, ScrollBarOrientation orientation,
                                const PixelRect& place) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return NO_SCROLL_BAR;
    }
    const bool horizontal = orientation == ScrollBarOrientation::Horizontal;
    auto* bar = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, record->client);
    // Right and bottom are exclusive edges: a place of {0, 320, 640, 336} gives a bar 640 wide and
    // 16 high at (0, 320).
    bar->setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    // An empty range until the window sets its own.
    bar->setRange(0, 0);
    // The thumb keeps one small size; what a page is, the window decides.
    bar->setPageStep(0);
    const MessageKind kind =
        horizontal ? MessageKind::HorizontalScroll : MessageKind::VerticalScroll;

    // Qt has already moved the slider to where the action would take it: put
    // it back and let the window set the position it wants. Where a drag
    // would have taken the thumb is kept for the request sent when it is let go.
    const auto dragPosition = std::make_shared<int>(0);
    QObject::connect(
        bar, &QAbstractSlider::actionTriggered, bar, [window, bar, kind, dragPosition](int action) {
            // Read before the reset below, which puts sliderPosition back to the value.
            const int wanted = bar->sliderPosition();
            {
                // The blocker keeps the reset from emitting the slider's own signals.
                const QSignalBlocker blocker(bar);
                bar->setSliderPosition(bar->value());
            }
            // Only moves update the kept position, so the release reports where the last drag
            // wanted the thumb.
            if (action == QAbstractSlider::SliderMove) {
                *dragPosition = wanted;
            }
            if (const std::optional<ScrollStep> request = RequestOfAction(action)) {
                DeliverMessage(window,
                               {.kind = kind, .scrollStep = *request, .thumbPosition = wanted});
            }
        });
    // A press that never moves keeps the current value, so the ThumbPosition sent on release
    // leaves the position as it was.
    QObject::connect(bar, &QAbstractSlider::sliderPressed, bar,
                     [bar, dragPosition] { *dragPosition = bar->value(); });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [window, kind, dragPosition] {
        DeliverMessage(window, {.kind = kind,
                                .scrollStep = ScrollStep::ThumbPosition,
                                .thumbPosition = *dragPosition});
    });
    bar->show();
    // The map only watches the bar; the client widget, its parent, owns it.
    Bars.emplace(++LastBar, bar);
    return LastBar;
}

void SetScrollBarRange(ScrollBarHandle bar, int minimum, int maximum) {
    if (QScrollBar* widget = FindScrollBar(bar)) {
        widget->setRange(minimum, maximum);
        MarkWidgetChanged(widget);
    }
}

void SetScrollBarThumb(ScrollBarHandle bar, int position) {
    if (QScrollBar* widget = FindScrollBar(bar)) {
        widget->setValue(position);  // Qt keeps it within the range
        MarkWidgetChanged(widget);
    }
}

// A missing bar reads 0.
int ScrollBarThumb(ScrollBarHandle bar) {
    const QScrollBar* widget = FindScrollBar(bar);
    return widget == nullptr ? 0 : widget->value();
}
