#pragma once

// A clock for tests and the headless game: every frame lasts the same, chosen time.

#include "engine/core/IClock.h"

namespace engine {

class DeterministicClock : public IClock {
public:
    static constexpr double defaultFrameSeconds = 1.0 / 60.0;

    explicit DeterministicClock(double secondsPerFrame = defaultFrameSeconds);

    double NextFrameSeconds() override { return secondsPerFrame; }
    double SecondsPerFrame() const { return secondsPerFrame; }
    void SetSecondsPerFrame(double seconds);

private:
    double secondsPerFrame;
};

}  // namespace engine
