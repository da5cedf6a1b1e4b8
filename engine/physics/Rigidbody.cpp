/*
 * Holds an object's body settings and passes velocity, force and sleep calls on to the physics
 * world of its collider. Each setter stores its value first and then calls Reapply, which hands
 * the collider to PhysicsSystem, so settings made before there is a valid collider id stay in the
 * component. Velocities are not stored here: they are read and written through Carrier on each
 * call, and one set without a carrier is dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic = kinematic;
    Reapply();
}

void Rigidbody::SetUseGravity(bool gravity) {
    useGravity = gravity;
    Reapply();
}

void Rigidbody::SetMass(float kilograms) {
    // The negated comparison catches NaN as well as zero and negative masses; isfinite then
    // catches infinity. Throwing before the assignment keeps the old mass in place.
    if (!(kilograms > 0.0f) || !std::isfinite(kilograms)) {
        throw std::invalid_argument("Rigidbody::SetMass: mass must be positive and finite, got " +
                                    std::to_string(kilograms) + " (" + GetGameObject().Path() + ")");
    }
    mass = kilograms;
    Reapply();
}

Vector3 Rigidbody::Velocity() const {
    const Collider* carrier = Carrier();
    return carrier != nullptr ? PhysicsSystem::Of(*carrier).World().Velocity(carrier->Id()) : Vector3::zero;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (const Collider* carrier = Carrier()) {
        PhysicsSystem::Of(*carrier).World().SetVelocity(carrier->Id(), velocity);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    const Collider* carrier = Carrier();
    return carrier != nullptr ? PhysicsSystem::Of(*carrier).World().AngularVelocity(carrier->Id())
                              : Vector3::zero;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (const Collider* carrier = Carrier()) {
        PhysicsSystem::Of(*carrier).World().SetAngularVelocity(carrier->Id(), radiansPerSecond);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (const Collider* carrier = Carrier()) {
        PhysicsSystem::Of(*carrier).World().AddForce(carrier->Id(), force, mode);
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (const Collider* carrier = Carrier()) {
        PhysicsSystem::Of(*carrier).World().AddTorque(carrier->Id(), torque, mode);
    }
}

bool Rigidbody::IsSleeping() const {
    const Collider* carrier = Carrier();
    return carrier != nullptr && PhysicsSystem::Of(*carrier).World().IsSleeping(carrier->Id());
}

void Rigidbody::Awake() {
    Reapply();
}

void Rigidbody::OnDestroy() {
    Reapply();
}

// Looks the collider up afresh on each call, so no pointer can go stale when components change.
// The last condition makes a Rigidbody that is not the collider's attached one act as if it had no
// body.
Collider* Rigidbody::Carrier() const {
    Collider* collider = GetGameObject().GetComponent<Collider>();
    return collider != nullptr && collider->Id().IsValid() && collider->AttachedRigidbody() == this ? collider
                                                                                                    : nullptr;
}

// Unlike Carrier, this does not ask whether the collider is attached to this component, so the
// collider is also handed over when that link is changing, as in Awake and OnDestroy.
void Rigidbody::Reapply() const {
    Collider* collider = GetGameObject().GetComponent<Collider>();
    if (collider != nullptr && collider->Id().IsValid()) {
        PhysicsSystem::Of(*collider).ApplyBody(*collider);
    }
}

// The properties are bound to the setters rather than the fields, so a value written through the
// table is checked and reapplied too.
void Rigidbody::DescribeFields(FieldTable<Rigidbody>& table) {
    table.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic)
        .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
        .Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
}

}  // namespace engine
