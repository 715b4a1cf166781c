// A call made once by the message loop a while after it is first asked for,
// so that work which can wait (a copy of the map kept for recovery) stays off
// the handling of input, and many requests in a row make one call.
#pragma once

#include <functional>
#include <memory>

class DelayedCall {
  public:
    DelayedCall(std::function<void()> call, int milliseconds);
    ~DelayedCall();
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;

    // The call runs the delay after the first request since it last ran;
    // later requests in between change nothing.
    void Request();
    void Cancel();

  private:
    struct Timer;
    std::unique_ptr<Timer> timer_;
};
