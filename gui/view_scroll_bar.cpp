// Qt's slider actions put back and handed on as scroll steps; a held press in
// the trough pages until the thumb reaches the pointer.
#include "gui/view_scroll_bar.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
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
                             WindowShows& shows, Requests requests)
    : QScrollBar(orientation, parent), shows_(shows), requests_(std::move(requests)) {
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setRange(0, maximum);
    // The thumb keeps one small size; what a page is, the view decides.
    setPageStep(0);
    connect(this, &QAbstractSlider::actionTriggered, this, &ViewScrollBar::ActionTriggered);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { dragPosition_ = value(); });
    connect(this, &QAbstractSlider::sliderReleased, this,
            [this] { Request(ScrollStep::ThumbPosition, dragPosition_); });
}

// The middle button would jump the thumb to the pointer (a style's choice);
// the standard control leaves it alone.
void ViewScrollBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    heldPointer_ = event->position().toPoint();
    QScrollBar::mousePressEvent(event);
}

void ViewScrollBar::mouseMoveEvent(QMouseEvent* event) {
    if (heldPointer_) {
        heldPointer_ = event->position().toPoint();
    }
    QScrollBar::mouseMoveEvent(event);
}

void ViewScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        heldPointer_.reset();
    }
    QScrollBar::mouseReleaseEvent(event);
}

// Qt stops its page repeat where a thumb of one page's length would cover
// the pointer; this thumb is shorter than a page and the position comes from
// the handler, so Qt's test never holds and the repeat ran to the end. The
// pointer is tested against the thumb as it is shown now instead.
bool ViewScrollBar::PointerBeyondThumb(int action) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QStyle::SubControl under =
        style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, *heldPointer_, this);
    return under == (action == QAbstractSlider::SliderPageStepAdd ? QStyle::SC_ScrollBarAddPage
                                                                  : QStyle::SC_ScrollBarSubPage);
}

// Qt has already moved the slider to where the action would take it: it is
// put back, and the handler sets the position it wants.
void ViewScrollBar::ActionTriggered(int action) {
    const int wanted = sliderPosition();
    {
        const QSignalBlocker blocker(this);
        setSliderPosition(value());
    }
    const bool paging = action == QAbstractSlider::SliderPageStepAdd ||
                        action == QAbstractSlider::SliderPageStepSub;
    if (paging && heldPointer_ && !PointerBeyondThumb(action)) {
        // The thumb has reached the pointer: the held press pages no more.
        setRepeatAction(QAbstractSlider::SliderNoAction);
        return;
    }
    if (action == QAbstractSlider::SliderMove) {
        dragPosition_ = wanted;
    }
    if (const std::optional<ScrollStep> step = StepOfAction(action)) {
        Request(*step, wanted);
    }
}

void ViewScrollBar::Request(ScrollStep step, int thumbPosition) {
    const WindowShows::Event event(shows_);
    requests_(step, thumbPosition);
}

void ViewScrollBar::ShowPosition(int position) {
    setValue(position);  // Qt keeps it within the range
    shows_.Show(*this, rect());
}
