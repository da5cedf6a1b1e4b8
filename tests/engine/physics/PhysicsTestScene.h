#pragma once

// Small builders shared by the physics tests: one-line colliders in a world.

#include "engine/physics/PhysicsWorld.h"

namespace engine::physics_test {

inline constexpr float kStep = 0.02f;

inline ColliderDesc StaticBox(Vector3 position, Vector3 size) {
    ColliderDesc desc;
    desc.shape = BoxShape{size};
    desc.pose.position = position;
    return desc;
}

inline ColliderDesc DynamicSphere(Vector3 position, float radius) {
    ColliderDesc desc;
    desc.shape = SphereShape{radius};
    desc.pose.position = position;
    desc.motion = MotionType::Dynamic;
    return desc;
}

inline void StepFor(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) {
        world.Step(kStep);
    }
}

}  // namespace engine::physics_test
