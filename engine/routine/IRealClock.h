#pragma once

#include <chrono>

namespace engine {

// Wall time for real-time delays; tests substitute a ManualRealClock.
class IRealClock {
public:
    virtual ~IRealClock() = default;
    // Time since an arbitrary fixed point; never goes backwards.
    virtual std::chrono::nanoseconds Now() const = 0;
};

}  // namespace engine
