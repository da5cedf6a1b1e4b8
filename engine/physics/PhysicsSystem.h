#pragma once

// The world's physics: it owns the PhysicsWorld, keeps it in step with the collider, rigid-body and
// joint components (moved transforms pushed before each fixed step and each query, dynamic bodies written
// back after a step), applies the layer table's collision matrix, tells ITriggerListener components
// about trigger overlaps, and answers ray and overlap queries with components. It watches the colliders'
// transforms, so a sync touches only the colliders whose pose, scale or layer changed.
//
// It keeps what it needs to find by object indexed by object: each watched object's colliders (its
// transform's watcher holds them) and the joints touching it, so a move, a body change or a joint check
// costs the colliders and joints of that object, not a pass over the world.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/IWorldSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class CharacterJoint;
class Collider;
class Component;
class GameObject;
class Services;
class Transform;

class PhysicsSystem : public IWorldSystem {
public:
    // Takes the collision matrix of the services' layer table, and follows it when it changes.
    explicit PhysicsSystem(Services& services);
    ~PhysicsSystem() override;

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

    // The watcher of one object's transform: its colliders in this system, in the order they came, so a
    // move queues them without a search.
    class ObjectWatch;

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
    // Files the joint under its object and its connected body's, where RefreshJointsOf looks.
    void IndexJoint(CharacterJoint& joint);
    void UnindexJoint(CharacterJoint& joint);
    // A watched object moved, scaled or changed layer: its colliders wait for the next sync.
    void OnTransformChanged(const Transform& transform, const ObjectWatch& watch);
    void Queue(Tracked& entry);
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
    // Colliders to sync, in the order they moved; an entry leaves it when its collider leaves the system.
    std::vector<Tracked*> moved;
    std::unordered_map<const GameObject*, std::unique_ptr<ObjectWatch>> watches;
    // The keys of the joints on each object or connected to a body on it, so a change to one object
    // refreshes only those.
    std::unordered_map<const GameObject*, std::vector<std::uint64_t>> jointsByObject;
    // The layer table's matrix as last applied, so edits made on the world directly stand until it changes.
    LayerCollisionMatrix appliedMatrix;
};

}  // namespace engine
