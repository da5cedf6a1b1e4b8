#pragma once

// The small value types of the physics world: ids, descriptors, hits and trigger events.

#include <compare>
#include <cstdint>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// The handle of one collider in a PhysicsWorld; ids are never reused, so a stale id stays unknown.
struct ColliderId {
    std::uint32_t value = 0;

    constexpr bool IsValid() const { return value != 0; }
    friend constexpr auto operator<=>(ColliderId, ColliderId) = default;
};

// The handle of one joint in a PhysicsWorld; ids are never reused, so a stale id stays unknown.
struct JointId {
    std::uint32_t value = 0;

    constexpr bool IsValid() const { return value != 0; }
    friend constexpr auto operator<=>(JointId, JointId) = default;
};

// How AddForce and AddTorque apply their vector to a dynamic body.
enum class ForceMode {
    // Newtons (newton-metres), acting over the next step; depends on mass.
    Force,
    // Metres per second squared over the next step; ignores mass.
    Acceleration,
    // Newton-seconds at once; depends on mass.
    Impulse,
    // Metres per second (radians per second) added at once; ignores mass.
    VelocityChange,
};

// How a collider moves: not at all, only where it is put, or by the simulation.
enum class MotionType {
    // No rigid body: placed by the caller, never simulated, never paired with another static collider.
    Static,
    // A rigid body moved only by SetPose; it pushes dynamic bodies and takes part in trigger events.
    Kinematic,
    // A rigid body moved by forces, gravity and contacts.
    Dynamic,
};

// A rigid placement in world space: where a collider's owner is and how it is turned.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    Vector3 TransformPoint(Vector3 local) const { return position + rotation * local; }
    Vector3 InverseTransformPoint(Vector3 world) const { return Conjugate() * (world - position); }
    Vector3 TransformDirection(Vector3 local) const { return rotation * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Conjugate() * world; }

private:
    // Rotations here are kept unit length, so the conjugate is the inverse.
    Quaternion Conjugate() const { return {-rotation.x, -rotation.y, -rotation.z, rotation.w}; }
};

// What a ray cast through the physics system reports: the collider component met and where.
class Collider;

struct ColliderHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

// What a ray cast reports about the collider it met.
struct RaycastHit {
    ColliderId collider;
    // The owner given when the collider was made.
    void* owner = nullptr;
    Vector3 point;
    // Unit surface normal at the point, facing the ray's origin side.
    Vector3 normal;
    float distance = 0.0f;
};

// One begun or ended overlap between two colliders, at least one of which is a trigger.
enum class TriggerPhase { Enter, Exit };

// An unordered pair of colliders, stored with the smaller id first.
struct ColliderPair {
    ColliderId first;
    ColliderId second;

    static constexpr ColliderPair Of(ColliderId a, ColliderId b) {
        return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
    }
    constexpr bool Contains(ColliderId id) const { return first == id || second == id; }
    friend constexpr auto operator<=>(const ColliderPair&, const ColliderPair&) = default;
};

struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    // Each side is told about the other one.
    ColliderPair pair;
};

// What a joint is made of: two colliders' bodies (or one and the world) held together at a point,
// free to turn (ball) or within a cone and a twist range (character).
enum class JointKind { Ball, Character };

struct JointDesc {
    JointKind kind = JointKind::Ball;
    ColliderId body;
    // None fixes the joint to the world.
    std::optional<ColliderId> connectedBody;
    // The joint point in body's owner frame (metres, unscaled).
    Vector3 anchor;
    // The same point in the connected body's owner frame, or in world space without one.
    Vector3 connectedAnchor;
    // Character joints: the twist axis in body's owner frame; the swing cone opens around it.
    Vector3 axis = Vector3::up;
    // Character joints, degrees 0..180: the widest angle between the axis and its rest direction, and
    // the furthest turn about it either way.
    float swingLimit = 45.0f;
    float twistLimit = 45.0f;
    // Body's owner rotation in the connected owner's frame (or world space) at which the joint rests;
    // none takes the rotation the two have when the joint is made.
    std::optional<Quaternion> restRotation;
};

// The settings a collider is made with; each can be changed later through the PhysicsWorld.
struct ColliderDesc {
    ColliderShape shape = BoxShape{};
    // Offset of the shape from the owner's pose, in the owner's frame.
    Vector3 center;
    // The owner's world placement.
    Pose pose;
    int layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    MotionType motion = MotionType::Static;
    // Kilograms; used while the motion is dynamic.
    float mass = 1.0f;
    bool useGravity = true;
    // Opaque to the physics world; handed back with hits so callers find what the collider belongs to.
    void* owner = nullptr;
};

}  // namespace engine
