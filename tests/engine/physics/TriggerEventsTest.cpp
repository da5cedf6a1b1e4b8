/*
 * Checks when PhysicsWorld reports Enter and Exit for pairs in which a trigger takes part. Tests
 * place colliders by hand, step the world and take the events, then keep the phases of one pair
 * and compare them as an ordered list, so repeats and missing events both fail. The hard cases are
 * bodies that cross a trigger between two steps or are knocked off course within one. Others cover
 * lasting overlaps, moved, disabled and destroyed colliders, and static pairs.
 */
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

// Events are taken after each step and appended, so the result keeps the order in time across
// steps.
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

// Drops the events of other pairs but keeps the order, so the result can be matched against an
// exact sequence.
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
    // At least one side is a trigger in each case; two solid colliders would collide rather than
    // pass through each other.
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

        // Ten steps of 3 m take the mover from -5 to about 25.
        const std::vector<TriggerEvent> events = StepAndCollect(world, 10);

        EXPECT_THAT(PhasesOf(events, ColliderPair::Of(wall, mover)),
                    ::testing::ElementsAre(TriggerPhase::Enter, TriggerPhase::Exit));
        // Shows that the mover really went through: a solid wall must not stop a trigger, nor a
        // trigger wall a solid body.
        EXPECT_GT(world.GetPose(mover).position.x, 5.0f);
    }
}

// A body the step throws off its own course (here knocked by another) is reported in the step it
// enters, not a step late: the broad phase's bounds from before the step do not reach where it ended.
TEST(TriggerEvents, ABodyKnockedIntoATriggerEntersInTheStepItGetsThere) {
    struct Case {
        std::string name;
        float strikerSpeed;
    };
    // In one 0.02 s step the striker would travel 0.4 m at the lower speed and 1.2 m at the higher
    // one.
    const Case cases[] = {
        {"pushed less than a sweep's worth per step", 20.0f},
        {"knocked far enough to be swept", 60.0f},
    };
    constexpr float kRadius = 0.25f;
    // The x of the zone's near face: the zone is 4 wide and centred 2 further on, so it spans 0.5
    // to 4.5.
    constexpr float kZoneNear = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        ColliderDesc zoneDesc = StaticBox({kZoneNear + 2.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
        zoneDesc.isTrigger = true;
        const ColliderId zone = world.CreateCollider(zoneDesc);
        // The centre is at 0.5 - 0.1 - 0.25 = 0.15, which leaves a gap of 0.1 between the target's
        // front and the zone.
        ColliderDesc targetDesc = DynamicSphere({kZoneNear - 0.1f - kRadius, 0.0f, 0.0f}, kRadius);
        targetDesc.useGravity = false;
        const ColliderId target = world.CreateCollider(targetDesc);
        // Touching the target, so the blow lands in the first step, on a body at rest.
        ColliderDesc strikerDesc =
            DynamicSphere(targetDesc.pose.position - Vector3{2.0f * kRadius, 0.0f, 0.0f}, kRadius);
        strikerDesc.useGravity = false;
        const ColliderId striker = world.CreateCollider(strikerDesc);
        world.SetVelocity(striker, {c.strikerSpeed, 0.0f, 0.0f});
        const ColliderPair pair = ColliderPair::Of(zone, target);

        bool entered = false;
        bool wentIn = false;
        // Goes on until the target is in, at most 20 steps. The first flag stays set once an event
        // was seen, and the second comes from the target's pose.
        for (int step = 0; step < 20 && !wentIn; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            world.Step(physics_test::kStep);
            entered = entered || !PhasesOf(world.TakeTriggerEvents(), pair).empty();
            // The front must be 0.02 past the face before it counts as in, so a bare touch does
            // not decide the result.
            wentIn = world.GetPose(target).position.x + kRadius > kZoneNear + 0.02f;
            // Compared after every step: an event that comes too early fails just as one that
            // comes a step late.
            EXPECT_EQ(entered, wentIn);
        }
        // If the target never got there, both flags would stay false and agree in each step, so
        // this has to be checked separately.
        EXPECT_TRUE(wentIn);
    }
}

TEST(TriggerEvents, ABodyKnockedThroughAThinTriggerInOneStepEntersAndExits) {
    constexpr float kRadius = 0.25f;
    PhysicsWorld world;
    // Clear of the target's bounds at rest and of its bounds where the blow leaves it: only its path
    // crosses the wall.
    ColliderDesc wallDesc = StaticBox({0.61f, 0.0f, 0.0f}, {0.02f, 4.0f, 4.0f});
    wallDesc.isTrigger = true;
    const ColliderId wall = world.CreateCollider(wallDesc);
    ColliderDesc targetDesc = DynamicSphere({0.15f, 0.0f, 0.0f}, kRadius);
    targetDesc.useGravity = false;
    const ColliderId target = world.CreateCollider(targetDesc);
    // Exactly two radii behind the target, so the spheres touch and the blow falls in the one step
    // taken.
    ColliderDesc strikerDesc = DynamicSphere({0.15f - 2.0f * kRadius, 0.0f, 0.0f}, kRadius);
    strikerDesc.useGravity = false;
    const ColliderId striker = world.CreateCollider(strikerDesc);
    world.SetVelocity(striker, {100.0f, 0.0f, 0.0f});

    world.Step(physics_test::kStep);

    // Makes sure that even the target's rear is past the wall; otherwise an Exit in the same step
    // could not be expected.
    ASSERT_GT(world.GetPose(target).position.x - kRadius, 0.7f);
    EXPECT_THAT(PhasesOf(world.TakeTriggerEvents(), ColliderPair::Of(wall, target)),
                ::testing::ElementsAre(TriggerPhase::Enter, TriggerPhase::Exit));
}

TEST(TriggerEvents, ALastingOverlapEntersOnceAndEndsWithOneExitWhenDisabled) {
    PhysicsWorld world;
    ColliderDesc zone = StaticBox(Vector3::zero, {4.0f, 4.0f, 4.0f});
    zone.isTrigger = true;
    const ColliderId trigger = world.CreateCollider(zone);
    ColliderDesc bodyDesc = DynamicSphere({0.0f, 0.0f, 0.0f}, 0.5f);
    // Kinematic, so the body stays in the zone through all the steps without gravity pulling it
    // out.
    bodyDesc.motion = MotionType::Kinematic;
    const ColliderId body = world.CreateCollider(bodyDesc);
    const ColliderPair pair = ColliderPair::Of(trigger, body);

    EXPECT_THAT(PhasesOf(StepAndCollect(world, 20), pair), ::testing::ElementsAre(TriggerPhase::Enter));
    // Switching off ends the overlap with an Exit although nothing moved. Switching on again
    // starts a new overlap with its own Enter, not a continuation of the old one.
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
    // The zone ends at x = 1 and the radius is 0.5: at 1.2 the body reaches in to 0.7, at 1.6 its
    // near side is at 1.1 and just clear.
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
    // Lies wholly within the zone, so only the missing motion on both sides keeps the pair from
    // being reported.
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
    // The overlap begins here, and its events are deliberately not taken before the body is
    // destroyed.
    world.Step(physics_test::kStep);

    world.DestroyCollider(body);

    // Events from the step above that were still waiting must be gone as well, so a caller is not
    // handed the id of a destroyed collider. The further steps bring no late Exit.
    EXPECT_TRUE(world.TakeTriggerEvents().empty());
    EXPECT_TRUE(StepAndCollect(world, 3).empty());
    EXPECT_FALSE(world.Contains(body));
    // Only the destroyed side goes; its partner stays in the world.
    EXPECT_TRUE(world.Contains(trigger));
}

}  // namespace
}  // namespace engine
