/*
 * A new box size is stored and passed on through ShapeChanged, which does nothing while the
 * collider is unregistered.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/fields/FieldTable.h"

namespace engine {

void BoxCollider::SetSize(Vector3 localSize) {
    size = localSize;
    ShapeChanged();
}

void BoxCollider::DescribeFields(FieldTable<BoxCollider>& table) {
    table.Inherit<Collider>().Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

}  // namespace engine
