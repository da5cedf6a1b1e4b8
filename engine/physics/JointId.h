#pragma once

// The handle of one joint in a PhysicsWorld; ids are never reused, so a stale id stays unknown.

#include <compare>
#include <cstdint>

namespace engine {

struct JointId {
    std::uint32_t value = 0;

    constexpr bool IsValid() const { return value != 0; }
    friend constexpr auto operator<=>(JointId, JointId) = default;
};

}  // namespace engine
