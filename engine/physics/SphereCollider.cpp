/*
 * Stores the unscaled radius and calls ShapeChanged after each write, including those made through
 * the field table.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/fields/FieldTable.h"

namespace engine {

void SphereCollider::SetRadius(float localRadius) {
    radius = localRadius;
    ShapeChanged();
}

void SphereCollider::DescribeFields(FieldTable<SphereCollider>& table) {
    table.Inherit<Collider>().Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

}  // namespace engine
