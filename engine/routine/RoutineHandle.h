#pragma once

#include <cstdint>

namespace engine {

// Names one started routine for RoutineRunner::Stop and IsRunning; an empty handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool IsEmpty() const { return id == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
