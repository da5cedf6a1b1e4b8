#pragma once

// The world's physics: it owns the PhysicsWorld, keeps it in step with the collider, rigid-body and
// joint components (transforms pushed before each fixed step, dynamic bodies written back after it), tells
// ITriggerListener components about trigger overlaps, and answers ray and overlap queries with
// components. Queries see the transforms as they were at the first query of the frame, or at the last
// SyncTransforms().

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/IWorldSystem.h"
#include "engine/physics/ColliderHit.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class CharacterJoint;
class Collider;
class Component;
class GameObject;
class Services;

class PhysicsSystem : public IWorldSystem {
public:
    explicit PhysicsSystem(Services& services) : services(services) {}

    // The system of the world a collider lives in; throws std::logic_error when none was added.
    static PhysicsSystem& Of(const Component& component);

    PhysicsWorld& World() { return world; }

    bool Raycast(const Ray& ray, ColliderHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                 LayerMask mask = LayerMask::DefaultRaycastLayers());
    std::vector<ColliderHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                        LayerMask mask = LayerMask::DefaultRaycastLayers());
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All());
    // Pushes every collider's transform, scale and layer to the physics world.
    void SyncTransforms();

    void OnFixedStep(float fixedDeltaTime) override;
    void OnAfterFixedStep() override;

private:
    friend class CharacterJoint;
    friend class Collider;
    friend class Rigidbody;

    struct Tracked {
        Collider* collider;
        Vector3 scale;
        int layer;
        // A dynamic body's pose as last written to its transform, to tell our writes from moves by others.
        Pose writtenTransform;
        Pose writtenBody;
        bool wroteTransform = false;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void RefreshShape(Collider& collider);
    // Motion, mass and gravity from the collider's attached rigid body (static without one).
    void ApplyBody(Collider& collider);
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    // The joint components touching changed make, keep or drop their joints after a body of it
    // entered, left or changed.
    void RefreshJointsOf(const GameObject& changed);
    void SyncOncePerFrame();
    void WriteBackBodies();
    Collider* Find(ColliderId id) const;
    static void Notify(Collider& target, Collider& other, TriggerPhase phase);

    Services& services;
    PhysicsWorld world;
    // By id, so every pass runs in the same order each run.
    std::map<std::uint32_t, Tracked> tracked;
    // In the order they were enabled, so their joints are made in the same order each run.
    std::map<std::uint64_t, CharacterJoint*> joints;
    std::uint64_t nextJointKey = 1;
    std::uint64_t syncedFrame = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace engine
