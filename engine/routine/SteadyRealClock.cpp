/*
 * Reads the steady clock as nanoseconds; only differences between two readings carry meaning.
 */
#include "engine/routine/SteadyRealClock.h"

namespace engine {

std::chrono::nanoseconds SteadyRealClock::Now() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace engine
