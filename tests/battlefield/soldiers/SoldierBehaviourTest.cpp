/*
 * Runs soldiers on the fixture's small field and checks which state their machines settle in: the
 * peaceful state drawn at the start, following and shooting a target, and the enemy's burst at the
 * camera. Two table-driven suites cover the idle roll and the fights, and the remaining tests use
 * the fixture directly. A test spawns its soldiers with seeds that fix the first roll, steps at
 * least one tick so that the machines start, and then compares the current state by name. Times
 * and distances are chosen close to the limits, with slack for the ticker's round of ten frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle-ui/arrows/QuestPointer.h"
#include "state-machines/Fsm/StateSimple.h"
#include "tests/battlefield/soldiers/SoldierFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

// State() returns the state's ToString() text, so these must match that text letter for letter.
constexpr const char* kFollow = "FollowEnemyState";
constexpr const char* kFlee = "RunningFromDangerState";

// One row pairs a roll with the idle type the split must give and the name of the state the
// machine must then start in.
struct RollCase {
    int roll;
    IdleTypes type;
    const char* startState;
};

class IdleRoll : public SoldierFixture, public ::testing::WithParamInterface<RollCase> {};

// The roll's boundaries, both as the split says and as a started soldier draws it.
TEST_P(IdleRoll, chooses_the_peaceful_state_by_the_split) {
    const RollCase c = GetParam();
    EXPECT_EQ(IdleTypeForRoll(c.roll), c.type);
    // The seed makes the soldier's first Range(0, 100) draw equal to the roll. This holds only
    // while the idle roll is the first thing the soldier draws; an earlier draw would shift every
    // row.
    const SoldierParts soldier = Spawn(Side::Ally, {0.0f, 0.0f, 0.0f}, SeedForFirstRoll(c.roll));
    StepTicks(1);
    EXPECT_EQ(soldier.behaviour->IdleType(), c.type);
    EXPECT_EQ(soldier.State(), c.startState);
}

// The rows sit on both sides of each cut: 9 and 10 between Default and Worker, 44 and 45 between
// Worker and Patrol, with 0 and 99 as the ends. Moving a cut by one breaks a row.
INSTANTIATE_TEST_SUITE_P(Boundaries, IdleRoll,
                         ::testing::Values(RollCase{0, IdleTypes::Default, "Idle"},
                                           RollCase{9, IdleTypes::Default, "Idle"},
                                           RollCase{10, IdleTypes::Worker, "WorkerState"},
                                           RollCase{44, IdleTypes::Worker, "WorkerState"},
                                           RollCase{45, IdleTypes::Patrol, "PatrolState"},
                                           RollCase{99, IdleTypes::Patrol, "PatrolState"}));

// Here defender speaks of the tested soldier's own side, not of the allies, so it has to be
// converted before it goes into the scene controller.
struct FightCase {
    const char* name;
    Side side;
    bool defender;
    float distance;
    bool follows;
};

class Fight : public SoldierFixture, public ::testing::WithParamInterface<FightCase> {};

// A soldier and a passive target of the other side `distance` away: an attacker follows whatever the
// distance, a defender only within its detector's 15 m; a follower shoots once closer than 7 m and goes
// back to its peaceful state when the target dies.
TEST_P(Fight, leaves_idle_follows_shoots_and_returns) {
    const FightCase c = GetParam();
    // The shared flag says whether the allies defend, and the enemies take the opposite part. For
    // enemy_defender_mid, defender is true, so the flag becomes false. It is set before either
    // soldier exists, so that their start already sees it.
    const bool allyDefends = c.side == Side::Ally ? c.defender : !c.defender;
    sceneController.defender = allyDefends;
    const Team targetTeam = c.side == Side::Ally ? Team::Enemies : Team::Player;
    const SoldierParts soldier = Spawn(c.side, {0.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Default));
    // The target uses the base behaviour, whose weapon aims at Team::Neutral, so it does not shoot
    // back at the tested soldier. Its team has to be passed in, because the base side has none of
    // its own.
    const SoldierParts target =
        Spawn(Side::Base, {c.distance, 0.0f, 0.0f}, SeedFor(IdleTypes::Default), 1.0f, targetTeam);
    StepTicks(1);
    EXPECT_EQ(soldier.behaviour->IsDefender(), c.defender);
    StepTicks(1);
    if (!c.follows) {
        // Three seconds are 180 frames, or 18 ticker rounds, so a soldier still idle here has
        // declined to follow and is not merely late.
        StepSeconds(3.0f);
        EXPECT_EQ(soldier.State(), "Idle");
        EXPECT_FALSE(soldier.soldier.weapon->CanShoot);
        return;
    }
    // The limit of 600 frames gives ten seconds to walk into range; from 25 m that means covering
    // about 18 m. The state is printed on a timeout to show where the soldier got stuck.
    ASSERT_TRUE(StepUntil([&] { return soldier.State() == "Shooting"; }, 600)) << soldier.State();
    EXPECT_TRUE(soldier.soldier.weapon->CanShoot);
    // The bound is half a metre above the 7 m threshold, so the check does not hang on the exact
    // frame or point of measurement.
    EXPECT_LT(engine::Vector3::Distance(soldier.Body().GetTransform().Position(),
                                        target.Body().GetTransform().Position()),
              7.5f);

    // The damage equals the one hit point Spawn gives by default, so this single hit kills.
    target.Body().GetDamage(soldier.Body().GetTransform().Position(), 1.0f, false);
    ASSERT_TRUE(StepUntil([&] { return soldier.State() == "Idle"; }, 60)) << soldier.State();
    EXPECT_FALSE(soldier.soldier.weapon->CanShoot);
}

// The distances fall into three zones: 5 m is already within shooting range, 12 m is beyond it but
// inside the 15 m detector, and 25 m is outside both. Only a defender at 25 m stays idle.
INSTANTIATE_TEST_SUITE_P(Table, Fight,
                         ::testing::Values(FightCase{"ally_attacker_near", Side::Ally, false, 5.0f, true},
                                           FightCase{"ally_attacker_mid", Side::Ally, false, 12.0f, true},
                                           FightCase{"ally_attacker_far", Side::Ally, false, 25.0f, true},
                                           FightCase{"ally_defender_near", Side::Ally, true, 5.0f, true},
                                           FightCase{"ally_defender_mid", Side::Ally, true, 12.0f, true},
                                           FightCase{"ally_defender_far", Side::Ally, true, 25.0f, false},
                                           FightCase{"enemy_attacker_near", Side::Enemy, false, 5.0f, true},
                                           FightCase{"enemy_attacker_far", Side::Enemy, false, 25.0f, true},
                                           FightCase{"enemy_defender_mid", Side::Enemy, true, 12.0f, true},
                                           FightCase{"enemy_defender_far", Side::Enemy, true, 25.0f, false}),
                         [](const ::testing::TestParamInfo<FightCase>& info) {
                             // The row's name becomes part of the test's name, so names must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

using SoldierBehaviour = SoldierFixture;

// At 20 m the enemy is beyond the 15 m detector, so the following seen at the end comes from the
// attacker's rule and not from detection.
TEST_F(SoldierBehaviour, an_attacker_ignores_inactive_enemies_until_they_become_active) {
    const SoldierParts ally = Spawn(Side::Ally, {0.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Default));
    const SoldierParts enemy =
        Spawn(Side::Base, {20.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Default), 1.0f, Team::Enemies);
    // Spawn has already put the enemy in the registry, so for these five ticks it is listed but
    // inactive, and the ally must skip it on that ground.
    enemy.soldier.root->SetActive(false);
    StepTicks(5);
    EXPECT_EQ(ally.State(), "Idle");
    enemy.soldier.root->SetActive(true);
    StepTicks(1);
    EXPECT_EQ(ally.State(), kFollow);
}

TEST_F(SoldierBehaviour, the_sides_choose_targets_team_defence_and_the_burst_state) {
    sceneController.defender = true;
    const SoldierParts ally = Spawn(Side::Ally, {-10.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Default));
    const SoldierParts enemy = Spawn(Side::Enemy, {10.0f, 0.0f, 10.0f}, SeedFor(IdleTypes::Default));
    const SoldierParts neutral =
        Spawn(Side::Base, {10.0f, 0.0f, -10.0f}, SeedFor(IdleTypes::Default), 1.0f, Team::Enemies);
    StepTicks(1);
    // Holds the parts by reference, which works because the three soldiers are locals that outlive
    // the loop.
    struct Expect {
        const SoldierParts& parts;
        Team shootsAt;
        Team own;
        bool defender;
        bool bursts;
    };
    // With the allies defending, the enemy side attacks. The third soldier belongs to
    // Team::Enemies yet aims at Team::Neutral, which shows that the target comes from the
    // behaviour and not from the soldier's team.
    for (const Expect& e : {Expect{ally, Team::Enemies, Team::Player, true, false},
                            Expect{enemy, Team::Player, Team::Enemies, false, true},
                            Expect{neutral, Team::Neutral, Team::Enemies, false, false}}) {
        SCOPED_TRACE(e.parts.soldier.root->Name());
        EXPECT_EQ(e.parts.soldier.weapon->TargetTeam(), e.shootsAt);
        EXPECT_EQ(e.parts.soldier.weapon->Damage(), 1.0f);
        EXPECT_EQ(e.parts.Body().Team(), e.own);
        EXPECT_EQ(e.parts.behaviour->IsDefender(), e.defender);
        // The lookup gives null for a state the machine does not hold, so this checks that the
        // burst state exists in the enemy's machine alone.
        EXPECT_EQ(e.parts.behaviour->Fsm()->StatesCollection().GetState("Shoot in player") != nullptr,
                  e.bursts);
    }
    // Spawn gives the body a camera detector whatever its side, so a null here means the ally has
    // dropped it by the end of its start.
    EXPECT_EQ(ally.Body().CameraDetector(), nullptr);
}

// Each side's soldier gets one pointer of its own kind at its start; a base behaviour gets none.
TEST_F(SoldierBehaviour, a_started_ally_and_enemy_each_get_their_sides_arrow) {
    const UI::ArrowsManager& arrows = *this->arrows;
    const SoldierParts ally = Spawn(Side::Ally, {-10.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Default));
    const SoldierParts enemy = Spawn(Side::Enemy, {10.0f, 0.0f, 10.0f}, SeedFor(IdleTypes::Default));
    Spawn(Side::Base, {10.0f, 0.0f, -10.0f}, SeedFor(IdleTypes::Default), 1.0f, Team::Enemies);
    // The pointer is made when the soldier starts, not when it is spawned or registered, so
    // nothing may be listed before the first step.
    EXPECT_TRUE(arrows.AlliesUnitPointers().empty());
    StepTicks(1);

    // An assertion and not an expectation, because the next lines read element 0.
    ASSERT_EQ(arrows.AlliesUnitPointers().size(), 1u);
    EXPECT_EQ(arrows.AlliesUnitPointers()[0]->Target(), ally.soldier.root.Get());
    EXPECT_EQ(arrows.AlliesUnitPointers()[0]->GetGameObject().Name(), "ally_arrow");
    ASSERT_EQ(arrows.EnemyUnitPointers().size(), 1u);
    EXPECT_EQ(arrows.EnemyUnitPointers()[0]->Target(), enemy.soldier.root.Get());
    EXPECT_EQ(arrows.EnemyUnitPointers()[0]->GetGameObject().Name(), "enemy_arrow");
    EXPECT_TRUE(arrows.Pointers().empty());
}

// An enemy alone on the field bursts at the drone once its time is due (camera within 200 m), turns to
// the camera, holds the burst for more than 3 s and schedules the next 5 to 20 s after the burst began.
TEST_F(SoldierBehaviour, an_enemy_bursts_at_the_drone_when_due_and_turns_to_it) {
    const SoldierParts enemy = Spawn(Side::Enemy, {0.0f, 0.0f, 10.0f}, SeedFor(IdleTypes::Default));
    StepTicks(1);
    // Read after the first tick, once the soldier has started. The burst replaces this value with
    // the next time, so it must be saved now.
    const double due = enemy.behaviour->NextPlayerShootingTime();
    // Twenty-five seconds is longer than the longest gap of 20 s between bursts.
    ASSERT_TRUE(StepUntil([&] { return enemy.State() == "Shoot in player"; }, 25 * 60));
    const double entered = Now();
    EXPECT_GT(entered, due);
    // The machine steps once in a round of ten frames, so it may notice the due time up to a round
    // late; eleven frames leave one to spare.
    EXPECT_LT(entered, due + 11.0 * kFrame);
    // The new time counts from the moment the burst began, which may lie a frame before the time
    // read here, hence the frame taken off the lower bound.
    EXPECT_GE(enemy.behaviour->NextPlayerShootingTime(), entered - kFrame + 5.0);
    EXPECT_LE(enemy.behaviour->NextPlayerShootingTime(), entered + 20.0);
    EXPECT_TRUE(enemy.soldier.weapon->CanShoot);

    StepSeconds(0.5f);
    const engine::Vector3 toCamera =
        (camera->GetTransform().Position() - enemy.Body().GetTransform().Position()).Normalized();
    // The direction keeps its height. From z = 10 to the camera at (0, 20, -20), a level facing
    // would give a dot product of only about 30 / 36 = 0.83, so passing 0.99 requires the body to
    // pitch upwards as well as turn.
    EXPECT_GT(engine::Vector3::Dot(enemy.Body().GetTransform().Forward(), toCamera), 0.99f);

    ASSERT_TRUE(StepUntil([&] { return enemy.State() != "Shoot in player"; }, 5 * 60));
    EXPECT_EQ(enemy.State(), "Idle");
    EXPECT_GT(Now() - entered, 3.0);
    EXPECT_LT(Now() - entered, 3.0 + 12.0 * kFrame);
    EXPECT_FALSE(enemy.soldier.weapon->CanShoot);
}

// With the camera 200 m or more away an enemy never bursts from its peaceful state; fleeing, it bursts
// when its fear roll is above 40, whatever the camera's distance.
TEST_F(SoldierBehaviour, a_far_camera_stops_bursts_except_in_flight_with_a_seed_above_40) {
    // With the enemy at z = 10, this puts the camera 200 m away along the ground, right on the
    // limit, where a burst must already be refused.
    camera->GetTransform().SetPosition({0.0f, 0.0f, 210.0f});
    const SoldierParts enemy = Spawn(Side::Enemy, {0.0f, 0.0f, 10.0f}, SeedFor(IdleTypes::Default));
    StepTicks(1);
    // The condition reads the schedule afresh each frame, so it comes true only once a full second
    // has passed beyond the due time without a new one being set.
    ASSERT_TRUE(StepUntil([&] { return Now() > enemy.behaviour->NextPlayerShootingTime() + 1.0; }, 25 * 60));
    StepTicks(2);
    EXPECT_EQ(enemy.State(), "Idle");

    // The two values straddle the limit: 40 itself must not burst, 40.5 must.
    for (const float seed : {40.0f, 40.5f}) {
        SCOPED_TRACE(seed);
        // The second pass has to wait until the burst and flight of the first are over, or its
        // impact would hit a soldier that is still fleeing.
        ASSERT_TRUE(StepUntil([&] { return enemy.State() == "Idle"; }, 10 * 60));
        Drone::HitData hit;
        hit.point = enemy.Body().GetTransform().Position() + engine::Vector3{1.0f, 0.0f, 0.0f};
        events.OnPlayerHit().Execute(hit);
        // Set after the impact and before the machine steps, so the decision to burst uses this
        // value and not a rolled one.
        enemy.behaviour->FleeState()->Seed = seed;
        // The two transitions take a tick each: first from idle into flight, then from flight into
        // the burst.
        StepTicks(1);
        EXPECT_EQ(enemy.State(), kFlee);
        StepTicks(1);
        EXPECT_EQ(enemy.State(), seed > 40.0f ? "Shoot in player" : kFlee);
    }
}

// Once dead the machine stands where it was: no flight from an impact, no burst when due.
TEST_F(SoldierBehaviour, a_dead_soldier_stays_inert) {
    const SoldierParts enemy = Spawn(Side::Enemy, {0.0f, 0.0f, 10.0f}, SeedFor(IdleTypes::Default));
    // Keeps the body on the field well past the wait of up to 25 s below, so that the soldier can
    // still be examined at the end.
    enemy.Body().DelayBeforeClear = 100.0f;
    StepTicks(1);
    enemy.Body().GetDamage({}, 5.0f, false);
    const engine::Quaternion facing = enemy.Body().GetTransform().Rotation();
    Drone::HitData hit;
    // An impact at distance zero would surely frighten a living soldier.
    hit.point = enemy.Body().GetTransform().Position();
    events.OnPlayerHit().Execute(hit);
    ASSERT_TRUE(StepUntil([&] { return Now() > enemy.behaviour->NextPlayerShootingTime() + 1.0; }, 25 * 60));
    EXPECT_EQ(enemy.State(), "Idle");
    EXPECT_FALSE(enemy.soldier.weapon->CanShoot);
    // The facing was saved after death, so an exact match shows that the body has not turned to
    // the camera since.
    EXPECT_EQ(enemy.Body().GetTransform().Rotation(), facing);
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
