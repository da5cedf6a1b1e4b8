#pragma once

// The shapes a renderer draws: unit primitives, or a model made of them.

#include "engine/fields/EnumNames.h"
#include "engine/math/Bounds.h"

namespace engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Model };

inline std::span<const EnumName<PrimitiveShape>> DescribeEnum(PrimitiveShape) {
    static constexpr EnumName<PrimitiveShape> names[] = {
        {"Box", PrimitiveShape::Box},         {"Sphere", PrimitiveShape::Sphere},
        {"Capsule", PrimitiveShape::Capsule}, {"Cylinder", PrimitiveShape::Cylinder},
        {"Plane", PrimitiveShape::Plane},     {"Model", PrimitiveShape::Model}};
    return names;
}

// The primitive's extent in its own space: a unit box and sphere, a capsule and cylinder 1 wide and
// 2 tall, a flat 10 x 10 plane. Asking for Model is an error (a model knows its own bounds).
Bounds PrimitiveBounds(PrimitiveShape shape);

}  // namespace engine
