#pragma once

// Keeps a window's frames at the application's target frame rate, so a fast display does not run the
// game faster than it asks; without a positive target it does not wait.

#include <chrono>

#include "engine/platform/IApplication.h"

namespace dronegame {

class FramePacer {
public:
    explicit FramePacer(const engine::IApplication& application) : application(application) {}

    // Called once a frame, after it: sleeps until the frame's share of a second is over.
    void WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    const engine::IApplication& application;
    Clock::time_point nextFrame = Clock::now();
};

}  // namespace dronegame
