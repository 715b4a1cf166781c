// A call made once by the message loop a while after it is asked for, so that
// work which can wait (a copy of the map kept for recovery) stays off the
// handling of input.
#pragma once

#include <functional>
#include <memory>

class DelayedCall {
  public:
    explicit DelayedCall(std::function<void()> call);
    ~DelayedCall();
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;

    // The call runs milliseconds from now, or when it was already due,
    // whichever comes first.
    void RunWithin(int milliseconds);
    void Cancel();

  private:
    struct Timer;
    std::unique_ptr<Timer> timer_;
};
