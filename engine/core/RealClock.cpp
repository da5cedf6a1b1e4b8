/*
 * Turns steady-clock readings into frame lengths; time beyond the cap is dropped, since the
 * uncapped reading starts the next interval.
 */
#include "engine/core/RealClock.h"

#include <algorithm>

namespace engine {

RealClock::RealClock() : last(std::chrono::steady_clock::now()) {}

double RealClock::NextFrameSeconds() {
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    return std::clamp(elapsed, 0.0, maxFrameSeconds);
}

}  // namespace engine
