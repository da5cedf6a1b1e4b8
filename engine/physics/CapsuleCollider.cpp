/*
 * Each change to a capsule's dimensions is stored first and then announced through ShapeChanged,
 * so a registered collider's shape is rebuilt from the new values.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/fields/FieldTable.h"

namespace engine {

void CapsuleCollider::SetRadius(float localRadius) {
    radius = localRadius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float localHeight) {
    height = localHeight;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(ShapeAxis axis) {
    direction = axis;
    ShapeChanged();
}

// Expects absolute scale values. With the default radius 0.5, height 2 and axis Y, a scale of (2,
// 3, 1) gives radius 0.5 * max(2, 1) = 1 and height 2 * 3 = 6.
ColliderShape CapsuleCollider::ScaledShape(Vector3 scale) const {
    switch (direction) {
        case ShapeAxis::X:
            return CapsuleShape{radius * std::max(scale.y, scale.z), height * scale.x, direction};
        case ShapeAxis::Z:
            return CapsuleShape{radius * std::max(scale.x, scale.y), height * scale.z, direction};
        case ShapeAxis::Y:
            break;
    }
    return CapsuleShape{radius * std::max(scale.x, scale.z), height * scale.y, direction};
}

void CapsuleCollider::DescribeFields(FieldTable<CapsuleCollider>& table) {
    table.Inherit<Collider>()
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

}  // namespace engine
