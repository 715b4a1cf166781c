// DelayedCall on a single-shot Qt timer.
#include "platform/delayed_call.h"

#include <QTimer>

struct DelayedCall::Timer {
    QTimer timer;
};

DelayedCall::DelayedCall(std::function<void()> call) : timer_(std::make_unique<Timer>()) {
    timer_->timer.setSingleShot(true);
    QObject::connect(&timer_->timer, &QTimer::timeout, std::move(call));
}

DelayedCall::~DelayedCall() = default;

void DelayedCall::RunWithin(int milliseconds) {
    // A pending call moves only to an earlier time: if it is due in 500 ms, RunWithin(100) brings
    // it forward, while RunWithin(1000) leaves it.
    if (!timer_->timer.isActive() || timer_->timer.remainingTime() > milliseconds) {
        timer_->timer.start(milliseconds);
    }
}

void DelayedCall::Cancel() {
    timer_->timer.stop();
}
