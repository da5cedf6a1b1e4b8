/*
 * Registers the physics components with their names and content fields. Each field is a name with
 * a getter and a setter, so loaded values pass through the class's own setter. The three collider
 * types first take their common fields from DescribeCollider and then add what describes their
 * shape; Rigidbody and CharacterJoint list theirs directly.
 */
#include "engine/content-registry/PhysicsComponents.h"

#include "engine/content-registry/PhysicsContentNames.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Adds the fields that Collider itself provides to the table of a derived type. It is a template
// because FieldTable is typed by the concrete component; a field added here appears on box, sphere
// and capsule alike.
template <class T>
void DescribeCollider(FieldTable<T>& table) {
    table.Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger)
        .Property("center", &Collider::Center, &Collider::SetCenter)
        .Property("navigationArea", &Collider::NavigationArea, &Collider::SetNavigationArea)
        .Property("navigationObstacle", &Collider::IsNavigationObstacle, &Collider::SetNavigationObstacle);
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider", [](FieldTable<BoxCollider>& table) {
        DescribeCollider(table);
        table.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
    });
    registry.Register<SphereCollider>("SphereCollider", [](FieldTable<SphereCollider>& table) {
        DescribeCollider(table);
        table.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
    });
    // The radius is described separately from the sphere's, since each class has its own accessors
    // and Collider has no part in it. PhysicsContentNames.h supplies the names X, Y and Z for
    // ShapeAxis values.
    registry.Register<CapsuleCollider>("CapsuleCollider", [](FieldTable<CapsuleCollider>& table) {
        DescribeCollider(table);
        table.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
            .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
            .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
    });
    registry.Register<Rigidbody>("Rigidbody", [](FieldTable<Rigidbody>& table) {
        table.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic)
            .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
            .Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
    });
    // The joint describes its link to another body as a property beside its anchor, axis and
    // limits, so content can set them all in one place.
    registry.Register<CharacterJoint>("CharacterJoint", [](FieldTable<CharacterJoint>& table) {
        table.Property("connectedBody", &CharacterJoint::ConnectedBody, &CharacterJoint::SetConnectedBody)
            .Property("anchor", &CharacterJoint::Anchor, &CharacterJoint::SetAnchor)
            .Property("axis", &CharacterJoint::Axis, &CharacterJoint::SetAxis)
            .Property("swingLimit", &CharacterJoint::SwingLimit, &CharacterJoint::SetSwingLimit)
            .Property("twistLimit", &CharacterJoint::TwistLimit, &CharacterJoint::SetTwistLimit);
    });
}

}  // namespace engine
