#pragma once

// The rigid-body simulation and collision queries of one running game, on Bullet: colliders (box,
// sphere, capsule) that are static or carry a kinematic or dynamic body, fixed steps, trigger events,
// ray casts, exact closest points, and ball and character joints between bodies. Metres, seconds,
// kilograms, radians for angular velocity, degrees for joint limits.

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/LayerCollisionMatrix.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace physics_detail {
struct BulletScene;
}

class PhysicsWorld {
public:
    static constexpr float kDefaultGravity = -9.81f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Every call taking an id throws std::invalid_argument for an id this world does not hold.
    ColliderId CreateCollider(const ColliderDesc& desc);
    // Ends the collider's overlaps without exit events, drops its undrained events and destroys the
    // joints that hold it, whose ids turn unknown.
    void DestroyCollider(ColliderId collider);
    bool Contains(ColliderId collider) const;

    // A joint acts while both its colliders are enabled (a disabled one leaves it out until enabled
    // again), whatever their motion, and survives every change to them but their destruction. Its two
    // bodies never collide with each other. Throws std::invalid_argument for unknown colliders, a
    // collider jointed to itself, a non-finite anchor, axis or rest rotation, a zero axis or a limit
    // outside 0..180.
    JointId CreateJoint(const JointDesc& desc);
    void DestroyJoint(JointId joint);
    bool Contains(JointId joint) const;

    void SetShape(ColliderId collider, const ColliderShape& shape, Vector3 center);
    const ColliderShape& Shape(ColliderId collider) const;
    Vector3 Center(ColliderId collider) const;
    // A disabled collider is out of the simulation and of every query; its overlaps end with exits.
    void SetEnabled(ColliderId collider, bool enabled);
    bool IsEnabled(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool isTrigger);
    bool IsTrigger(ColliderId collider) const;
    void SetLayer(ColliderId collider, int layer);
    int Layer(ColliderId collider) const;
    void SetOwner(ColliderId collider, void* owner);
    void* Owner(ColliderId collider) const;

    // The owner's pose; the shape sits at its center offset. Setting it teleports.
    Pose GetPose(ColliderId collider) const;
    void SetPose(ColliderId collider, const Pose& pose);

    // Static <-> kinematic <-> dynamic at any time; velocities are kept across the switch.
    void SetMotion(ColliderId collider, MotionType motion);
    MotionType Motion(ColliderId collider) const;
    // Throws std::invalid_argument unless mass is positive and finite.
    void SetMass(ColliderId collider, float mass);
    float Mass(ColliderId collider) const;
    void SetUseGravity(ColliderId collider, bool useGravity);
    bool UseGravity(ColliderId collider) const;
    // Linear damping per second and angular damping per second, 0..1; defaults 0 and 0.05.
    void SetDamping(ColliderId collider, float linear, float angular);

    // Body calls on a static collider throw std::logic_error: it has no body. A kinematic body's
    // velocity is the one its poses imply after each step. Forces on kinematic bodies are ignored.
    Vector3 Velocity(ColliderId collider) const;
    void SetVelocity(ColliderId collider, Vector3 velocity);
    Vector3 AngularVelocity(ColliderId collider) const;
    void SetAngularVelocity(ColliderId collider, Vector3 radiansPerSecond);
    void AddForce(ColliderId collider, Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(ColliderId collider, Vector3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping(ColliderId collider) const;

    void SetGravity(Vector3 gravity);
    Vector3 Gravity() const;
    void SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix);
    void SetLayersCollide(int layerA, int layerB, bool collide);
    const LayerCollisionMatrix& LayerMatrix() const;

    // One fixed step of fixedDelta seconds, then the trigger pass on the final poses. Same inputs give
    // the same results run to run.
    void Step(float fixedDelta);
    // The dynamic bodies the last step moved, by id.
    const std::vector<ColliderId>& MovedBodies() const;
    // The enter and exit events of the steps since the last call, in order.
    std::vector<TriggerEvent> TakeTriggerEvents();

    // Nearest collider the ray enters within maxDistance whose layer is in mask; trigger colliders are
    // hit, disabled ones are not, and a ray starting inside a collider does not hit that collider.
    std::optional<RaycastHit> Raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      LayerMask mask = LayerMask::DefaultRaycastLayers()) const;
    // Every such hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       LayerMask mask = LayerMask::DefaultRaycastLayers()) const;
    // Enabled colliders in mask whose shape lies within radius of center (touching counts), by id.
    std::vector<ColliderId> OverlapSphere(Vector3 center, float radius,
                                          LayerMask mask = LayerMask::All()) const;
    // The point itself when inside the shape, else the exact nearest point on its surface.
    Vector3 ClosestPoint(ColliderId collider, Vector3 point) const;
    Bounds WorldBounds(ColliderId collider) const;

private:
    std::unique_ptr<physics_detail::BulletScene> scene;
};

}  // namespace engine
