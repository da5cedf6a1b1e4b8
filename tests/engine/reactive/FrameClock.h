#pragma once

#include <cstdint>

#include "engine/core/Scheduler.h"

namespace engine {

// Steps a scheduler frame by frame, as the world's loop does, and makes it current meanwhile.
class FrameClock {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;

    // A frame whose scaled time advances by timeScale frames' worth of seconds.
    void Step(double timeScale = 1.0) { StepBy(frameSeconds * timeScale, frameSeconds); }

    void StepBy(double scaledDelta, double unscaledDelta) {
        scaledNow += scaledDelta;
        unscaledNow += unscaledDelta;
        scheduler.Advance(scaledNow, unscaledNow, ++frame);
    }

    void StepSeconds(double seconds, double timeScale = 1.0) {
        const auto frames = static_cast<int>(seconds / frameSeconds + 0.5);
        for (int i = 0; i < frames; ++i) Step(timeScale);
    }

    Scheduler scheduler;

private:
    CurrentSchedulerScope scope{scheduler};
    double scaledNow = 0.0;
    double unscaledNow = 0.0;
    std::uint64_t frame = 0;
};

}  // namespace engine
