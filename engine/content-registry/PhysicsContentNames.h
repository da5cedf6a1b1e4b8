#pragma once

// Content names of the physics floor's enumerations.

#include <span>

#include "engine/fields/EnumNames.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

inline std::span<const EnumName<ShapeAxis>> DescribeEnum(ShapeAxis) {
    static constexpr EnumName<ShapeAxis> names[] = {
        {"X", ShapeAxis::X}, {"Y", ShapeAxis::Y}, {"Z", ShapeAxis::Z}};
    return names;
}

}  // namespace engine
