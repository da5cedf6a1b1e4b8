#pragma once

#include <chrono>

#include "engine/routine/IRealClock.h"

namespace engine {

// The machine's monotonic clock.
class SteadyRealClock final : public IRealClock {
public:
    std::chrono::nanoseconds Now() const override;
};

}  // namespace engine
