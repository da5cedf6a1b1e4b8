#pragma once

// The waits a routine can co_await. Each suspends the routine at least until the runner's next
// update, so a loop of waits never spins within one frame.

#include <chrono>
#include <functional>

#include "engine/routine/Routine.h"

namespace engine {

// Seconds of scaled game time: a time scale of 0 holds the routine.
struct WaitForSeconds {
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Seconds of unscaled game time: runs on at any time scale.
struct WaitForSecondsRealtime {
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// The next frame's update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Tests the predicate once per update from the next one on; an exception from it is raised in the
// routine at the co_await.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate);

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const;

private:
    std::function<bool()> predicate;
    Routine::Handle suspended;
};

// Milliseconds on the runner's real clock (wall time, not game time), resuming on the main thread.
struct DelayMilliseconds {
    long long milliseconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
