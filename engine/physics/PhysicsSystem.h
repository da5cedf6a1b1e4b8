#pragma once

// The world's physics: it owns the PhysicsWorld, keeps it in step with the collider, rigid-body and
// joint components (moved transforms pushed before each fixed step and each query, dynamic bodies written
// back after a step), applies the layer table's collision matrix, tells ITriggerListener components
// about trigger overlaps, and answers ray and overlap queries with components. It watches the colliders'
// transforms, so a sync touches only the colliders whose pose, scale or layer changed.

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/ITransformWatcher.h"
#include "engine/core/IWorldSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class CharacterJoint;
class Collider;
class Component;
class GameObject;
class Services;

class PhysicsSystem : public IWorldSystem, private ITransformWatcher {
public:
    // Takes the collision matrix of the services' layer table, and follows it when it changes.
    explicit PhysicsSystem(Services& services);

    // The system of the world a collider lives in; throws std::logic_error when none was added.
    static PhysicsSystem& Of(const Component& component);

    PhysicsWorld& World() { return world; }

    bool Raycast(const Ray& ray, ColliderHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                 LayerMask mask = LayerMask::DefaultRaycastLayers());
    std::vector<ColliderHit> RaycastAll(const Ray& ray,
                                        float maxDistance = std::numeric_limits<float>::infinity(),
                                        LayerMask mask = LayerMask::DefaultRaycastLayers());
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All());
    // Pushes the transforms, scales and layers that changed since the last sync to the physics world.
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
        // Waiting in `moved` for the next sync.
        bool queued = false;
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
    void OnTransformChanged(Transform& transform) override;
    void Queue(Tracked& entry, std::uint32_t id);
    void Sync(Tracked& entry);
    // Before every step and query: the layer table's matrix, then the moved colliders.
    void Prepare();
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
    // Collider ids to sync, in the order they moved.
    std::vector<std::uint32_t> moved;
    // The layer table's matrix as last applied, so edits made on the world directly stand until it changes.
    LayerCollisionMatrix appliedMatrix;
};

}  // namespace engine
