/*
 * Moves the manual clock forward; a negative step throws before the time changes, and a zero step
 * leaves it as it was.
 */
#include "engine/routine/ManualRealClock.h"

#include <stdexcept>
#include <string>

namespace engine {

void ManualRealClock::Advance(std::chrono::nanoseconds step) {
    if (step.count() < 0) {
        throw std::invalid_argument("ManualRealClock::Advance: the step of " + std::to_string(step.count()) +
                                    " ns is negative");
    }
    now += step;
}

}  // namespace engine
