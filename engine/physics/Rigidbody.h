#pragma once

// Puts its object's first collider under simulation: dynamic (forces, gravity, contacts) or kinematic
// (moved only by its transform). It can be added at run time. Without an enabled collider on its
// object it has no body: velocities read zero and pushes do nothing.

#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;

class Rigidbody : public Component {
public:
    static void DescribeFields(FieldTable<Rigidbody>& table);

    Rigidbody() : Component(Phase::None) {}

    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool gravity);
    float Mass() const { return mass; }
    // Throws std::invalid_argument unless positive and finite.
    void SetMass(float kilograms);
    MotionType Motion() const { return isKinematic ? MotionType::Kinematic : MotionType::Dynamic; }

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The collider carrying this body while it is in the physics world; null otherwise.
    Collider* Carrier() const;
    void Reapply() const;

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;
};

}  // namespace engine
