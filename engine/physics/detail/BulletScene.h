#pragma once

// The Bullet world behind a PhysicsWorld: it owns the colliders' bodies, keeps Bullet in step with
// their settings, runs the fixed step with its trigger pass and serves broad-phase backed queries.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/LayerCollisionMatrix.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/JointRecord.h"
#include "engine/physics/detail/PairFilter.h"
#include "engine/physics/detail/TriggerLayers.h"

namespace engine::physics_detail {

struct BulletScene {
    explicit BulletScene(Vector3 initialGravity);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    // Throw std::invalid_argument (unknown id) and std::logic_error (static collider), naming method.
    ColliderRecord& Find(ColliderId id, const char* method) const;
    btRigidBody& RequireBody(ColliderId id, const char* method) const;

    // Gives the record its id and body and enters it into the world when enabled.
    ColliderRecord& Insert(std::unique_ptr<ColliderRecord> record);
    // Erases the collider's joints with it.
    void Erase(ColliderId id);

    JointRecord& FindJoint(JointId id, const char* method) const;
    // Gives the joint its id, ties it to its bodies and enters it when both are in the world.
    JointRecord& InsertJoint(std::unique_ptr<JointRecord> joint);
    void EraseJoint(JointId id);

    void RemoveFromWorld(ColliderRecord& record);
    // Re-enters the collider so that Bullet sees its new motion, flags, layer or shape.
    void Rebuild(ColliderRecord& record);
    // Moves the body to the record's shape pose.
    void PlaceBody(ColliderRecord& record);
    void ApplyGravity(ColliderRecord& record) const;
    // Sleeping bodies touching the collider are woken, so they do not float when it moves or vanishes.
    void WakeBodiesNear(const ColliderRecord& record);
    void SetGravity(Vector3 newGravity);
    void SetMatrix(const LayerCollisionMatrix& newMatrix);

    void Step(float fixedDelta);

    void ForEachRayHit(const Ray& ray, float maxDistance, LayerMask mask,
                       const std::function<void(const RaycastHit&)>& visit);
    void ForEachInBox(Vector3 min, Vector3 max, const std::function<void(const ColliderRecord&)>& visit);
    void RefreshBounds();

    LayerCollisionMatrix matrix;
    PairFilter pairFilter{matrix};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Ordered by id, so every pass over the colliders runs in the same order each run.
    std::map<std::uint32_t, std::unique_ptr<ColliderRecord>> records;
    // The same records by id for lookups, which every pose push and setting makes.
    std::unordered_map<std::uint32_t, ColliderRecord*> recordsById;
    std::uint32_t nextId = 1;
    // Ordered by id, so constraints reach the solver in the same order each run.
    std::map<std::uint32_t, std::unique_ptr<JointRecord>> joints;
    std::uint32_t nextJointId = 1;
    Vector3 gravity;
    TriggerLayers triggerLayers;
    TriggerTracker triggers;
    std::vector<TriggerEvent> events;
    // The dynamic bodies the last step moved, in id order.
    std::vector<ColliderId> movedBodies;
    // The dynamic bodies in the world, in id order, so a step visits only them.
    std::vector<ColliderRecord*> dynamicBodies;
    // Broad-phase bounds left as the last step found them, around each body's pose before it and the
    // pose Bullet predicted; queries first widen those a body outran.
    bool boundsStale = false;

private:
    // A body's joints leave the world before it and enter after it.
    void AddToWorld(ColliderRecord& record);
    void AddJointToWorld(JointRecord& joint);
    void RemoveJointFromWorld(JointRecord& joint);
    void ApplyMotion(ColliderRecord& record) const;
    static void ApplyPendingAccelerations(ColliderRecord& record, float fixedDelta);
    // A trigger meets everything; a solid body only the triggers on the layers it collides with.
    bool CanMeetTrigger(const ColliderRecord& record) const;

    // The trigger pass's buffers, kept from step to step so that a step allocates nothing.
    std::vector<ColliderRecord*> sweepers;
    std::vector<ColliderPair> overlapping;
    std::vector<ColliderPair> swept;
};

}  // namespace engine::physics_detail
