#pragma once

// The handle of one agent in a NavCrowd; ids are never reused.

#include <compare>
#include <cstdint>

namespace engine {

struct NavAgentId {
    std::uint32_t value = 0;

    constexpr bool IsValid() const { return value != 0; }
    friend constexpr auto operator<=>(NavAgentId, NavAgentId) = default;
};

}  // namespace engine
