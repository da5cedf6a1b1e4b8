#pragma once

// Everything the physics world keeps about one collider: its settings and its Bullet body.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <set>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::physics_detail {

struct ColliderRecord {
    ColliderId id;
    ColliderShape shape;
    // The shape's offset from the owner's pose, in the owner's frame.
    Vector3 center;
    // The owner's placement; the Bullet body sits at shapePose so that it turns about the shape's centre.
    Pose ownerPose;
    Pose shapePose;
    int layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    MotionType motion = MotionType::Static;
    float mass = 1.0f;
    bool useGravity = true;
    void* owner = nullptr;
    // Mass-independent accelerations waiting for the next step.
    Vector3 pendingAcceleration;
    Vector3 pendingAngularAcceleration;
    std::unique_ptr<btConvexShape> bulletShape;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    // The layer it is counted under while it is a trigger in the world, else -1.
    int triggerLayer = -1;
    // Moving further than this in one step, a dynamic body could pass a trigger unseen.
    float sweepDistance = 0.0f;
    // A dynamic body's transform before the running step, and whether the trigger pass sweeps it.
    btTransform stepStart = btTransform::getIdentity();
    bool sweepsThisStep = false;
    // The joints that hold this body, by id, so they enter and leave the world in the same order.
    std::set<std::uint32_t> joints;

    void SetOwnerPose(const Pose& pose) {
        ownerPose = pose;
        shapePose = {pose.TransformPoint(center), pose.rotation};
    }
    void SetShapePose(const Pose& pose) {
        shapePose = pose;
        ownerPose = {pose.position - pose.rotation * center, pose.rotation};
    }
};

inline ColliderRecord& RecordOf(const btCollisionObject& object) {
    return *static_cast<ColliderRecord*>(object.getUserPointer());
}

inline ColliderRecord& RecordOf(const btBroadphaseProxy& proxy) {
    return RecordOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

}  // namespace engine::physics_detail
