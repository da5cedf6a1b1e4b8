#pragma once

// The primitive shapes a collider can have, in metres, centred on the collider's centre.

#include <string_view>
#include <variant>

#include "engine/fields/EnumNames.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ShapeAxis { X, Y, Z };

inline std::span<const EnumName<ShapeAxis>> DescribeEnum(ShapeAxis) {
    static constexpr EnumName<ShapeAxis> names[] = {
        {"X", ShapeAxis::X}, {"Y", ShapeAxis::Y}, {"Z", ShapeAxis::Z}};
    return names;
}

struct BoxShape {
    // Full edge lengths along the local axes.
    Vector3 size = Vector3::one;
};

struct SphereShape {
    float radius = 0.5f;
};

// Two hemispheres joined by a cylinder; a height below twice the radius makes it a sphere.
struct CapsuleShape {
    float radius = 0.5f;
    // End to end, caps included.
    float height = 2.0f;
    ShapeAxis axis = ShapeAxis::Y;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape>;

// Throws std::invalid_argument naming `where` for negative or non-finite dimensions.
void ValidateShape(const ColliderShape& shape, std::string_view where);

// The smallest full extent of the shape: the thinnest it is along any axis.
float SmallestExtent(const ColliderShape& shape);

}  // namespace engine
