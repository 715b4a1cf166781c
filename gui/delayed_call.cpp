// DelayedCall on a single-shot Qt timer.
#include "gui/delayed_call.h"

#include <QTimer>

// QTimer stays behind this struct, so the header needs no Qt include.
struct DelayedCall::Timer {
    QTimer timer;
};

DelayedCall::DelayedCall(std::function<void()> call, int milliseconds)
    : timer_(std::make_unique<Timer>()) {
    timer_->timer.setSingleShot(true);
    timer_->timer.setInterval(milliseconds);
    QObject::connect(&timer_->timer, &QTimer::timeout, std::move(call));
}

DelayedCall::~DelayedCall() = default;

void DelayedCall::Request() {
    // A running timer keeps the first request's deadline; restarting it would push the call back
    // on every request.
    if (!timer_->timer.isActive()) {
        timer_->timer.start();
    }
}

void DelayedCall::Cancel() {
    timer_->timer.stop();
}
