#pragma once

#include <chrono>

#include "engine/routine/IRealClock.h"

namespace engine {

// A real clock that moves only when told to, for tests of real-time delays.
class ManualRealClock final : public IRealClock {
public:
    std::chrono::nanoseconds Now() const override { return now; }
    // Negative steps are an error: real time never runs backwards.
    void Advance(std::chrono::nanoseconds step);

private:
    std::chrono::nanoseconds now{0};
};

}  // namespace engine
