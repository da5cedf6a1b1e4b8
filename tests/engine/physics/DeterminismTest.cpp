/*
 * Runs the same pile of 40 bodies through two separate worlds and demands that the final poses
 * match exactly. SimulatePile builds a fresh PhysicsWorld, creates the bodies in a fixed order,
 * steps it and returns poses in creation order. The test can therefore compare the two runs index
 * by index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

// A pile of mixed bodies tumbling onto a ground and into each other.
std::vector<Pose> SimulatePile(int steps) {
    PhysicsWorld world;
    world.CreateCollider(physics_test::StaticBox({0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}));
    const ColliderShape shapes[] = {BoxShape{{0.8f, 0.5f, 1.2f}}, SphereShape{0.4f},
                                    CapsuleShape{0.3f, 1.4f}};
    std::vector<ColliderId> bodies;
    // Shape, mass and offsets cycle with different periods (3, 4, 5 and 7), which mixes the pile
    // without random numbers. Body 7, for example, is a sphere of mass 4 at (0, 5.2, -0.9).
    for (int i = 0; i < 40; ++i) {
        ColliderDesc desc;
        desc.shape = shapes[i % 3];
        desc.motion = MotionType::Dynamic;
        desc.mass = 1.0f + static_cast<float>(i % 4);
        desc.pose.position = {static_cast<float>(i % 5) * 0.7f - 1.4f, 1.0f + static_cast<float>(i) * 0.6f,
                              static_cast<float>(i % 7) * 0.3f - 0.9f};
        desc.pose.rotation =
            Quaternion::Euler(static_cast<float>(i) * 17.0f, static_cast<float>(i) * 31.0f, 0.0f);
        bodies.push_back(world.CreateCollider(desc));
    }
    world.SetAngularVelocity(bodies[3], {0.0f, 4.0f, 1.0f});
    physics_test::StepFor(world, steps);
    std::vector<Pose> poses;
    for (const ColliderId body : bodies) {
        poses.push_back(world.GetPose(body));
    }
    return poses;
}

TEST(Determinism, SameInputsGiveBitIdenticalPoses) {
    const std::vector<Pose> first = SimulatePile(300);
    const std::vector<Pose> second = SimulatePile(300);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        // Exact comparison is deliberate: a tolerance would hide small differences that later
        // contacts can amplify.
        EXPECT_EQ(first[i].position.x, second[i].position.x);
        EXPECT_EQ(first[i].position.y, second[i].position.y);
        EXPECT_EQ(first[i].position.z, second[i].position.z);
        EXPECT_EQ(first[i].rotation.x, second[i].rotation.x);
        EXPECT_EQ(first[i].rotation.y, second[i].rotation.y);
        EXPECT_EQ(first[i].rotation.z, second[i].rotation.z);
        EXPECT_EQ(first[i].rotation.w, second[i].rotation.w);
    }
}

}  // namespace
}  // namespace engine
