// Qt's slider actions put back and handed on as scroll steps.
#include "gui/view_scroll_bar.h"

#include <QSignalBlocker>
#include <optional>
#include <utility>

namespace {

std::optional<ScrollStep> StepOfAction(int action) {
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

ViewScrollBar::ViewScrollBar(Qt::Orientation orientation, int maximum, QWidget* parent,
                             Requests requests)
    : QScrollBar(orientation, parent), requests_(std::move(requests)) {
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setRange(0, maximum);
    // The thumb keeps one small size; what a page is, the view decides.
    setPageStep(0);
    connect(this, &QAbstractSlider::actionTriggered, this, &ViewScrollBar::ActionTriggered);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { dragPosition_ = value(); });
    connect(this, &QAbstractSlider::sliderReleased, this,
            [this] { requests_(ScrollStep::ThumbPosition, dragPosition_); });
}

// Qt has already moved the slider to where the action would take it: it is
// put back, and the handler sets the position it wants.
void ViewScrollBar::ActionTriggered(int action) {
    const int wanted = sliderPosition();
    {
        const QSignalBlocker blocker(this);
        setSliderPosition(value());
    }
    if (action == QAbstractSlider::SliderMove) {
        dragPosition_ = wanted;
    }
    if (const std::optional<ScrollStep> step = StepOfAction(action)) {
        requests_(*step, wanted);
    }
}

void ViewScrollBar::ShowPosition(int position) {
    setValue(position);  // Qt keeps it within the range
    repaint();
}
