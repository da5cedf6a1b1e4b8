/*
 * Gives each area type present in a mesh its own polygon flag bit, so that one 16-bit include mask
 * can select a set of areas. ForAreas fixes the bits while a mesh is built. The builder then
 * stamps FlagFor onto the polygons and query filters ask FlagsFor, so both sides must read the
 * same table to agree.
 */
#include "engine/navigation/detail/AreaFlagTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::navigation_detail {
namespace {

constexpr int kFlagBits = 16;

}  // namespace

AreaFlagTable AreaFlagTable::ForAreas(const std::vector<int>& areasPresent) {
    std::vector<int> areas = areasPresent;
    std::sort(areas.begin(), areas.end());
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    for (const int area : areas) {
        if (!NavAreaMask::IsValidArea(area)) {
            throw std::invalid_argument("NavMesh::Build: area " + std::to_string(area) + " is outside 0..31");
        }
    }
    // Duplicates are gone by now, so this counts distinct areas. The limit also guarantees that
    // the search for a spare bit below ends.
    if (areas.size() > kFlagBits) {
        throw std::invalid_argument("NavMesh::Build: " + std::to_string(areas.size()) +
                                    " distinct walkable areas; one mesh holds at most 16");
    }
    AreaFlagTable table;
    std::uint32_t usedBits = 0;
    for (const int area : areas) {
        if (area < kFlagBits) {
            table.flags[area] = static_cast<std::uint16_t>(1u << area);
            usedBits |= 1u << area;
        }
    }
    // Runs after the low areas have claimed their fixed bits, so a high area cannot take one of
    // those. With areas 0, 1 and 20, area 20 gets bit 2, which is flag 4.
    for (const int area : areas) {
        if (area >= kFlagBits) {
            int bit = 0;
            while ((usedBits & (1u << bit)) != 0) {
                ++bit;
            }
            table.flags[area] = static_cast<std::uint16_t>(1u << bit);
            usedBits |= 1u << bit;
        }
    }
    return table;
}

std::uint16_t AreaFlagTable::FlagFor(int area) const {
    return NavAreaMask::IsValidArea(area) ? flags[area] : std::uint16_t{0};
}

std::uint16_t AreaFlagTable::FlagsFor(NavAreaMask mask) const {
    std::uint16_t result = 0;
    for (int area = 0; area < NavAreaMask::kAreaCount; ++area) {
        // An absent area adds zero, so a mask naming only absent areas yields 0.
        if (mask.Contains(area)) {
            result = static_cast<std::uint16_t>(result | flags[area]);
        }
    }
    return result;
}

}  // namespace engine::navigation_detail
