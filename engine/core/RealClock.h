#pragma once

// The viewer's clock: real elapsed time, capped per frame so a stall (a breakpoint, a slow load) does
// not turn into a burst of physics steps.

#include <chrono>

#include "engine/core/IClock.h"

namespace engine {

class RealClock : public IClock {
public:
    static constexpr double maxFrameSeconds = 0.1;

    RealClock();
    double NextFrameSeconds() override;

private:
    std::chrono::steady_clock::time_point last;
};

}  // namespace engine
