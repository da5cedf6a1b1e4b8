/*
 * Connects a collider component to the physics system and derives its world shape from the
 * object's transform. Enabling registers it, which sets the system pointer and id; disabling
 * clears both, so changes made in between reach the world and changes made outside are just stored
 * until the next registration. Closest point and bounds are computed from the transform directly
 * and work without registration.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

void Collider::SetIsTrigger(bool trigger) {
    isTrigger = trigger;
    // The id is valid exactly while system is set, so this check guards both.
    if (system != nullptr) {
        system->World().SetTrigger(id, trigger);
    }
}

void Collider::SetCenter(Vector3 localCenter) {
    center = localCenter;
    ShapeChanged();
}

void Collider::SetNavigationArea(int area) {
    if (area != kNotWalkable && (area < 0 || area > 31)) {
        throw std::out_of_range("Collider::SetNavigationArea: area " + std::to_string(area) +
                                " is neither kNotWalkable nor in 0..31 (" + GetGameObject().Path() + ")");
    }
    navigationArea = area;
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    return ClosestPointOnShape(WorldShape(), WorldShapePose(), point);
}

Bounds Collider::GetBounds() const {
    return ShapeWorldBounds(WorldShape(), WorldShapePose());
}

ColliderShape Collider::WorldShape() const {
    // Mirroring scales are negative, while shape dimensions must not be, hence the absolute
    // values.
    return ScaledShape(Abs(GetTransform().LossyScale()));
}

Pose Collider::WorldShapePose() const {
    const Transform& transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    // The centre keeps the sign of the scale so that it mirrors with the object: centre (1, 0, 0)
    // under scale (-2, 1, 1) gives the offset (-2, 0, 0) before rotation.
    return {transform.Position() + rotation * Vector3::Scale(center, transform.LossyScale()), rotation};
}

Rigidbody* Collider::AttachedRigidbody() const {
    Rigidbody* body = GetGameObject().GetComponent<Rigidbody>();
    // GetComponent yields the object's first collider, so a second one on the same object gets
    // null and stays static.
    if (body == nullptr || body->IsDestroying() || GetGameObject().GetComponent<Collider>() != this) {
        return nullptr;
    }
    return body;
}

void Collider::ShapeChanged() {
    if (system != nullptr) {
        system->RefreshShape(*this);
    }
}

void Collider::OnEnable() {
    PhysicsSystem::Of(*this).Register(*this);
}

void Collider::OnDisable() {
    if (system != nullptr) {
        system->Unregister(*this);
    }
}

void Collider::DescribeFields(FieldTable<Collider>& table) {
    table.Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger)
        .Property("center", &Collider::Center, &Collider::SetCenter)
        .Property("navigationArea", &Collider::NavigationArea, &Collider::SetNavigationArea)
        .Property("navigationObstacle", &Collider::IsNavigationObstacle, &Collider::SetNavigationObstacle);
}

}  // namespace engine
