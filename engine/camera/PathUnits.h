#pragma once

// How a position along a path is counted: waypoint index (1 per segment), world distance, or 0..1 of
// the whole length.

#include "engine/fields/EnumNames.h"

namespace engine {

enum class PathUnits { PathUnits, Distance, Normalized };

inline std::span<const EnumName<PathUnits>> DescribeEnum(PathUnits) {
    static constexpr EnumName<PathUnits> names[] = {{"PathUnits", PathUnits::PathUnits},
                                                    {"Distance", PathUnits::Distance},
                                                    {"Normalized", PathUnits::Normalized}};
    return names;
}

}  // namespace engine
