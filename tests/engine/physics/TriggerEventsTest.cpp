#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

using physics_test::DynamicSphere;
using physics_test::StaticBox;
using physics_test::StepFor;

std::vector<TriggerEvent> StepAndCollect(PhysicsWorld& world, int steps) {
    std::vector<TriggerEvent> all;
    for (int i = 0; i < steps; ++i) {
        world.Step(physics_test::kStep);
        for (const TriggerEvent& event : world.TakeTriggerEvents()) {
            all.push_back(event);
        }
    }
    return all;
}

std::vector<TriggerPhase> PhasesOf(const std::vector<TriggerEvent>& events, ColliderPair pair) {
    std::vector<TriggerPhase> phases;
    for (const TriggerEvent& event : events) {
        if (event.pair == pair) {
            phases.push_back(event.phase);
        }
    }
    return phases;
}

TEST(TriggerEvents, FastSmallBodyCrossingAThinWallEntersAndExitsExactlyOnce) {
    struct Case {
        std::string name;
        bool moverIsTrigger;
        bool wallIsTrigger;
    };
    const Case cases[] = {
        {"solid body through a trigger wall", false, true},
        {"trigger body through a solid wall", true, false},
        {"trigger body through a trigger wall", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        ColliderDesc wallDesc = StaticBox(Vector3::zero, {0.2f, 4.0f, 4.0f});
        wallDesc.isTrigger = c.wallIsTrigger;
        const ColliderId wall = world.CreateCollider(wallDesc);
        ColliderDesc moverDesc = DynamicSphere({-5.0f, 0.0f, 0.0f}, 0.05f);
        moverDesc.isTrigger = c.moverIsTrigger;
        moverDesc.useGravity = false;
        const ColliderId mover = world.CreateCollider(moverDesc);
        // 150 m/s moves 3 m per step, fifteen times the wall's thickness.
        world.SetVelocity(mover, {150.0f, 0.0f, 0.0f});

        const std::vector<TriggerEvent> events = StepAndCollect(world, 10);

        EXPECT_THAT(PhasesOf(events, ColliderPair::Of(wall, mover)),
                    ::testing::ElementsAre(TriggerPhase::Enter, TriggerPhase::Exit));
        EXPECT_GT(world.GetPose(mover).position.x, 5.0f);
    }
}

TEST(TriggerEvents, ALastingOverlapEntersOnceAndEndsWithOneExitWhenDisabled) {
    PhysicsWorld world;
    ColliderDesc zone = StaticBox(Vector3::zero, {4.0f, 4.0f, 4.0f});
    zone.isTrigger = true;
    const ColliderId trigger = world.CreateCollider(zone);
    ColliderDesc bodyDesc = DynamicSphere({0.0f, 0.0f, 0.0f}, 0.5f);
    bodyDesc.motion = MotionType::Kinematic;
    const ColliderId body = world.CreateCollider(bodyDesc);
    const ColliderPair pair = ColliderPair::Of(trigger, body);

    EXPECT_THAT(PhasesOf(StepAndCollect(world, 20), pair), ::testing::ElementsAre(TriggerPhase::Enter));
    world.SetEnabled(body, false);
    EXPECT_THAT(PhasesOf(StepAndCollect(world, 5), pair), ::testing::ElementsAre(TriggerPhase::Exit));
    world.SetEnabled(body, true);
    EXPECT_THAT(PhasesOf(StepAndCollect(world, 5), pair), ::testing::ElementsAre(TriggerPhase::Enter));
}

TEST(TriggerEvents, KinematicBodyMovedInAndOutEntersAndExits) {
    PhysicsWorld world;
    ColliderDesc zone = StaticBox(Vector3::zero, {2.0f, 2.0f, 2.0f});
    zone.isTrigger = true;
    const ColliderId trigger = world.CreateCollider(zone);
    ColliderDesc bodyDesc = DynamicSphere({5.0f, 0.0f, 0.0f}, 0.5f);
    bodyDesc.motion = MotionType::Kinematic;
    const ColliderId body = world.CreateCollider(bodyDesc);
    const ColliderPair pair = ColliderPair::Of(trigger, body);

    EXPECT_TRUE(PhasesOf(StepAndCollect(world, 3), pair).empty());
    world.SetPose(body, {{1.2f, 0.0f, 0.0f}, Quaternion::identity});
    EXPECT_THAT(PhasesOf(StepAndCollect(world, 3), pair), ::testing::ElementsAre(TriggerPhase::Enter));
    world.SetPose(body, {{1.6f, 0.0f, 0.0f}, Quaternion::identity});
    EXPECT_THAT(PhasesOf(StepAndCollect(world, 3), pair), ::testing::ElementsAre(TriggerPhase::Exit));
}

TEST(TriggerEvents, TwoStaticCollidersNeverPair) {
    PhysicsWorld world;
    ColliderDesc zone = StaticBox(Vector3::zero, {2.0f, 2.0f, 2.0f});
    zone.isTrigger = true;
    world.CreateCollider(zone);
    world.CreateCollider(StaticBox(Vector3::zero, Vector3::one));
    EXPECT_TRUE(StepAndCollect(world, 3).empty());
}

TEST(TriggerEvents, DestroyingAColliderEndsItsOverlapsSilently) {
    PhysicsWorld world;
    ColliderDesc zone = StaticBox(Vector3::zero, {2.0f, 2.0f, 2.0f});
    zone.isTrigger = true;
    const ColliderId trigger = world.CreateCollider(zone);
    ColliderDesc bodyDesc = DynamicSphere(Vector3::zero, 0.5f);
    bodyDesc.useGravity = false;
    const ColliderId body = world.CreateCollider(bodyDesc);
    world.Step(physics_test::kStep);

    world.DestroyCollider(body);

    EXPECT_TRUE(world.TakeTriggerEvents().empty());
    EXPECT_TRUE(StepAndCollect(world, 3).empty());
    EXPECT_FALSE(world.Contains(body));
    EXPECT_TRUE(world.Contains(trigger));
}

}  // namespace
}  // namespace engine
