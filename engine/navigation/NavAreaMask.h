#pragma once

// A set of the 32 navigation area types, selecting which parts of the mesh a query or an agent may use.

#include <cstdint>

namespace engine {

struct NavAreaMask {
    static constexpr int kAreaCount = 32;

    std::uint32_t bits = 0;

    static constexpr NavAreaMask All() { return {0xFFFFFFFFu}; }
    static constexpr NavAreaMask None() { return {0u}; }
    // Areas outside 0..31 give the empty mask.
    static constexpr NavAreaMask FromArea(int area) { return {IsValidArea(area) ? 1u << area : 0u}; }
    static constexpr bool IsValidArea(int area) { return area >= 0 && area < kAreaCount; }

    constexpr bool Contains(int area) const { return IsValidArea(area) && (bits & (1u << area)) != 0; }
    constexpr NavAreaMask operator~() const { return {~bits}; }
    constexpr NavAreaMask operator|(NavAreaMask other) const { return {bits | other.bits}; }
    friend constexpr bool operator==(NavAreaMask, NavAreaMask) = default;
};

}  // namespace engine
