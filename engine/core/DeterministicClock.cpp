/*
 * Holds the fixed frame length; the constructor goes through the setter so both share one check.
 */
#include "engine/core/DeterministicClock.h"

#include <stdexcept>
#include <string>

namespace engine {

DeterministicClock::DeterministicClock(double secondsPerFrame) : secondsPerFrame(0.0) {
    SetSecondsPerFrame(secondsPerFrame);
}

void DeterministicClock::SetSecondsPerFrame(double seconds) {
    // Negated so that NaN, which fails every comparison, is refused along with negatives; zero is
    // accepted.
    if (!(seconds >= 0.0)) {
        throw std::invalid_argument("DeterministicClock: a frame cannot last " + std::to_string(seconds) +
                                    " s");
    }
    secondsPerFrame = seconds;
}

}  // namespace engine
