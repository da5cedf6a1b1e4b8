#pragma once

// The settings a collider is made with; each can be changed later through the PhysicsWorld.

#include "engine/physics/ColliderShape.h"
#include "engine/physics/MotionType.h"
#include "engine/physics/Pose.h"

namespace engine {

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
