#pragma once

// Maps area types 0..31 onto Detour's 16 polygon flag bits so the stock query filter selects areas by
// mask: an area below 16 uses the bit 1 << area, a higher area takes a bit no present area uses.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/navigation/NavigationTypes.h"

namespace engine::navigation_detail {

class AreaFlagTable {
public:
    // Throws std::invalid_argument for an area outside 0..31 or more than 16 distinct areas.
    static AreaFlagTable ForAreas(const std::vector<int>& areasPresent);

    // Zero for an area the mesh does not have.
    std::uint16_t FlagFor(int area) const;
    std::uint16_t FlagsFor(NavAreaMask mask) const;

private:
    std::array<std::uint16_t, NavAreaMask::kAreaCount> flags{};
};

}  // namespace engine::navigation_detail
