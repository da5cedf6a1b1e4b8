/*
 * Fires impacts near a soldier and checks the flight that follows: how close an impact must be,
 * how long the fear lasts, where the soldier runs and how fast. An impact goes out through the
 * level's event and reaches the fear state during the call, while the change of state waits for
 * the next tick. Tests therefore read the fear state right after a hit, but step before they read
 * the machine.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Destroy.h"
#include "tests/battlefield/soldiers/SoldierFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

using States::RunningFromDangerState;

constexpr const char* kFlee = "RunningFromDangerState";

// Adds only an impact helper and a position helper; the soldiers come from the fixture's Spawn.
class Fear : public SoldierFixture {
protected:
    void HitAt(engine::Vector3 point) {
        Drone::HitData hit;
        hit.point = point;
        events.OnPlayerHit().Execute(hit);
    }
    engine::Vector3 PositionOf(const SoldierParts& soldier) {
        return soldier.Body().GetTransform().Position();
    }
};

TEST_F(Fear, an_impact_frightens_only_strictly_within_ten_metres) {
    // The pair lies on either side of the strict limit: 9.99 m frightens, exactly 10 m does not.
    for (const float distance : {9.99f, 10.0f}) {
        SCOPED_TRACE(distance);
        const SoldierParts ally = Spawn(Side::Ally, {0.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Default));
        StepTicks(1);
        HitAt(PositionOf(ally) + engine::Vector3{distance, 0.0f, 0.0f});
        // Read without a step, because the event's handler has already run when HitAt returns.
        EXPECT_EQ(ally.behaviour->FleeState()->IsScary(), distance < 10.0f);
        StepTicks(1);
        EXPECT_EQ(ally.State(), distance < 10.0f ? kFlee : "Idle");
        // Both passes spawn at the origin, so the first soldier has to be gone, with a step for
        // its removal, before the next one arrives.
        engine::Destroy(*ally.soldier.root);
        world.Step();
    }
}

// Fear lasts 6 s after the last impact near the soldier; a second one 4 s later extends it, and the
// flight keeps the destination chosen when it began.
TEST_F(Fear, a_second_impact_extends_the_fear_without_a_new_destination) {
    const SoldierParts ally = Spawn(Side::Ally, {0.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Default));
    StepTicks(1);
    HitAt(PositionOf(ally) + engine::Vector3{3.0f, 0.0f, 0.0f});
    const double first = Now();
    StepTicks(1);
    ASSERT_EQ(ally.State(), kFlee);
    const engine::Vector3 destination = ally.Body().TargetPosition();
    // The impact was 3 m away on the +x side, so the soldier must run towards -x, and by about 6
    // m.
    EXPECT_LT(destination.x, -5.9f);

    StepSeconds(4.0f);
    // The first fear would end 6 s after the first impact; this one lands about 4.2 s after it and
    // so moves the end to about 10.2 s. It also comes from the side, so a newly chosen destination
    // would differ from the saved one.
    HitAt(PositionOf(ally) + engine::Vector3{0.0f, 0.0f, 3.0f});
    const double second = Now();
    EXPECT_TRUE(NearlyEqual(ally.Body().TargetPosition(), destination));
    // Seven seconds is past the end of the first fear but before the end of the extended one, so
    // fleeing here proves the extension.
    ASSERT_TRUE(StepUntil([&] { return Now() > first + 7.0; }, 10 * 60));
    EXPECT_EQ(ally.State(), kFlee);
    EXPECT_TRUE(NearlyEqual(ally.Body().TargetPosition(), destination));
    ASSERT_TRUE(StepUntil([&] { return ally.State() != kFlee; }, 10 * 60));
    EXPECT_EQ(ally.State(), "Idle");
    EXPECT_GE(Now(), second + RunningFromDangerState::RunningTime);
    // The end is noticed on a ticker round of ten frames; the eleventh frame is slack.
    EXPECT_LT(Now(), second + RunningFromDangerState::RunningTime + 11.0 * kFrame);
}

// Every flight rolls a style; its speed factor holds for the flight and is undone when it ends.
TEST_F(Fear, each_style_scales_the_agent_speed_for_the_flight_only) {
    const SoldierParts ally = Spawn(Side::Ally, {0.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Default));
    StepTicks(1);
    const float base = ally.Body().BaseSpeed();
    std::set<AnimationSeed> seen;
    // Stops as soon as three styles have been seen. Forty flights are the ceiling, and the
    // soldier's seeded generator keeps its rolls repeatable.
    for (int flight = 0; flight < 40 && seen.size() < 3; ++flight) {
        // Hit from beyond the soldier, so it runs back towards the middle of the ground.
        const engine::Vector3 position = PositionOf(ally);
        engine::Vector3 outwards{position.x, 0.0f, position.z};
        // Close to the middle the outward direction is too short to normalise reliably, so +x
        // stands in. A soldier at (-6, 0, 0) is hit at (-8, 0, 0) and runs back towards +x.
        outwards = outwards.Magnitude() > 0.5f ? outwards.Normalized() : engine::Vector3{1.0f, 0.0f, 0.0f};
        HitAt(position + outwards * 2.0f);
        StepTicks(1);
        ASSERT_EQ(ally.State(), kFlee);
        const AnimationSeed style = ally.behaviour->FleeState()->Style();
        seen.insert(style);
        EXPECT_FLOAT_EQ(ally.soldier.agent->Speed(), base * RunningFromDangerState::SpeedFactorOf(style));
        ASSERT_TRUE(StepUntil([&] { return ally.State() != kFlee; }, 8 * 60));
        // Were the factor not undone, the next flight would build on it: two flights at 2.0 would
        // reach four times the base speed.
        EXPECT_FLOAT_EQ(ally.soldier.agent->Speed(), base);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(RunningFromDangerState::SpeedFactorOf(AnimationSeed::Crawl), 0.5f);
    EXPECT_EQ(RunningFromDangerState::SpeedFactorOf(AnimationSeed::Scary), 2.0f);
    EXPECT_EQ(RunningFromDangerState::SpeedFactorOf(AnimationSeed::Sitting), 2.0f);
    // These rolls sit at the cuts: 9 is the last Scary, 10 to 39 give Crawl, and 40 is the first
    // Sitting.
    EXPECT_EQ(RunningFromDangerState::StyleForRoll(9), AnimationSeed::Scary);
    EXPECT_EQ(RunningFromDangerState::StyleForRoll(10), AnimationSeed::Crawl);
    EXPECT_EQ(RunningFromDangerState::StyleForRoll(39), AnimationSeed::Crawl);
    EXPECT_EQ(RunningFromDangerState::StyleForRoll(40), AnimationSeed::Sitting);
}

// With the impact on the soldier itself there is no direction to run in, so the point to move to
// must fall back to its own position.
TEST_F(Fear, a_soldier_on_the_impact_point_keeps_its_place) {
    const SoldierParts ally = Spawn(Side::Ally, {0.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Default));
    StepTicks(1);
    const engine::Vector3 position = PositionOf(ally);
    HitAt(position);
    EXPECT_TRUE(NearlyEqual(ally.behaviour->FleeState()->PointToMove(), position));
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
