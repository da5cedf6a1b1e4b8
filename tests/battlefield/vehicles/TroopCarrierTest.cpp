/*
 * Follows a troop carrier from driving through arrival and unloading to its end, together with its
 * mission flag and the registry's enemy count. Each test places a carrier through VehicleFixture,
 * adjusts its public settings, steps the world and counts the soldiers at the root of the
 * environment scene. The cases cover a full run, the exact arrival distance, death during
 * unloading and an empty carrier.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battlefield/vehicles/EnemyCarController.h"
#include "battlefield/vehicles/EnemySpawnerCarController.h"
#include "state-machines/Fsm/FSM.h"
#include "tests/battlefield/vehicles/VehicleFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

class TroopCarrier : public VehicleFixture {};

TEST_F(TroopCarrier, drives_stops_unloads_its_soldiers_one_second_apart_and_stays_as_a_target) {
    EnemySpawnerCarController& carrier = PlaceVehicle<EnemySpawnerCarController>(
        "templates/vehicles/troop_carrier.json", {0.0f, 0.0f, -40.0f}, {0.0f, 0.0f, 20.0f});
    carrier.NumberOfSpawnEnemies = 3;
    carrier.stopDistance = 8.0f;
    UnitController& body = *carrier.GetComponent<UnitController>();
    int announced = 0;
    const engine::DisposablePtr listening = body.OnChangeMissionSide().Subscribe([&] { ++announced; });

    world.Step();
    EXPECT_EQ(body.Team(), Team::Enemies);
    // The one enemy is the carrier itself, registered by PlaceVehicle.
    EXPECT_EQ(Registry().NumberOfEnemies(), 1);
    ASSERT_TRUE(StepUntil([&] { return StateOf(carrier.Fsm()) == "EndState"; }, 60 * 30))
        << ::testing::PrintToString(log.Lines());
    EXPECT_LE(carrier.DistanceToPoint(&carrier.pointToStay->GetTransform()), carrier.stopDistance);
    const double arrived = Now();
    // The first soldier comes in the tick of arrival.
    EXPECT_EQ(SoldiersAtRoot(*environment).size(), 1u);

    std::vector<double> madeAt{arrived};
    std::size_t seen = 1;
    // The third soldier is due 2 s after arrival, so a 4 s window would also show a fourth.
    while (Now() < arrived + 4.0) {
        world.Step();
        // One time is noted per step, so two soldiers made in the same frame would leave the list
        // short of three.
        if (SoldiersAtRoot(*environment).size() > seen) {
            seen = SoldiersAtRoot(*environment).size();
            madeAt.push_back(Now());
        }
    }
    ASSERT_EQ(madeAt.size(), 3u);
    // The tolerance is two frames, 2/64 s or about 0.03 s.
    EXPECT_NEAR(madeAt[1] - madeAt[0], 1.0, 2 * kFrame);
    EXPECT_NEAR(madeAt[2] - madeAt[1], 1.0, 2 * kFrame);

    // Made in the environment scene though another scene is active, and registered: each counts.
    EXPECT_NE(&world.GetSceneManager().GetActiveScene(), environment);
    for (UnitController* soldier : SoldiersAtRoot(*environment)) {
        EXPECT_EQ(soldier->Team(), Team::Enemies);
        EXPECT_TRUE(soldier->IsMissionTarget());
    }
    // Its work done, the carrier stays, still an enemy target but no mission target.
    EXPECT_FALSE(body.IsMissionTarget());
    EXPECT_EQ(announced, 1);
    // Three soldiers and no carrier: without its mission flag it drops out of the count, yet the
    // next check still finds it as a target.
    EXPECT_EQ(Registry().NumberOfEnemies(), 3);
    EXPECT_EQ(Registry().NearestTarget(Team::Enemies, body.GetTransform().Position()), &body);
    StepSeconds(2.0f);
    EXPECT_EQ(StateOf(carrier.Fsm()), "EndState");
    EXPECT_EQ(SoldiersAtRoot(*environment).size(), 3u);
}

TEST_F(TroopCarrier, arrives_when_its_distance_to_the_point_is_at_most_the_stop_distance) {
    struct Case {
        bool justBelow;
        const char* state;
    };
    for (const Case& each : {Case{false, "EndState"}, Case{true, "FollowPositionState"}}) {
        SCOPED_TRACE(each.state);
        // Keeps the second carrier clear of the first. Round one has no soldiers and a false flag,
        // so x is 0; in round two the flag alone adds 1, so x is at least 30.
        const float x = 30.0f * static_cast<float>(SoldiersAtRoot(*environment).size() + each.justBelow);
        EnemySpawnerCarController& carrier = PlaceVehicle<EnemySpawnerCarController>(
            "templates/vehicles/troop_carrier.json", {x, 0.0f, -40.0f}, {x, 0.0f, 40.0f});
        carrier.stopDistance = 1.0f;
        world.Step(20);
        ASSERT_EQ(StateOf(carrier.Fsm()), "FollowPositionState");
        // Held where it stands, then measured against the point where the point is now.
        carrier.GetComponent<UnitController>()->Pause();
        world.Step(20);
        const float now = carrier.DistanceToPoint(&carrier.pointToStay->GetTransform());
        world.Step(20);
        // Exact equality after 20 more frames proves that the carrier is fully at rest; any drift
        // would spoil the one-step comparison below.
        ASSERT_EQ(carrier.DistanceToPoint(&carrier.pointToStay->GetTransform()), now);
        // nextafter gives the largest float below `now`. A limit equal to the distance must count
        // as arrived, and one a single float step smaller must not.
        carrier.stopDistance = each.justBelow ? std::nextafter(now, 0.0f) : now;
        world.Step(10);
        EXPECT_EQ(StateOf(carrier.Fsm()), each.state);
    }
}

TEST_F(TroopCarrier,
       killed_while_unloading_makes_no_more_soldiers_and_clears_its_mission_flag_within_a_second) {
    // Placed on its own point, so it has no way to drive and begins unloading at once.
    EnemySpawnerCarController& carrier = PlaceVehicle<EnemySpawnerCarController>(
        "templates/vehicles/troop_carrier.json", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    carrier.NumberOfSpawnEnemies = 5;
    UnitController& body = *carrier.GetComponent<UnitController>();
    int announced = 0;
    const engine::DisposablePtr listening = body.OnChangeMissionSide().Subscribe([&] { ++announced; });
    // Stops partway, with two of the five soldiers out, so there is still unloading for the kill
    // to cut short.
    ASSERT_TRUE(StepUntil([&] { return SoldiersAtRoot(*environment).size() == 2; }, 200));
    body.GetDamage({}, 1000.0f, false);
    const double killed = Now();
    EXPECT_TRUE(body.IsMissionTarget());
    // The flag outlasts the kill and is cleared later. 70 frames are about 1.09 s, slightly more
    // than the limit, so the time check below decides.
    ASSERT_TRUE(StepUntil([&] { return !body.IsMissionTarget(); }, 70));
    EXPECT_LE(Now() - killed, 1.0);
    EXPECT_EQ(announced, 1);
    StepSeconds(2.0f);
    EXPECT_EQ(SoldiersAtRoot(*environment).size(), 2u);
}

TEST_F(TroopCarrier, with_nobody_to_unload_stops_being_a_mission_target_on_arrival) {
    EnemySpawnerCarController& carrier = PlaceVehicle<EnemySpawnerCarController>(
        "templates/vehicles/troop_carrier.json", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    carrier.NumberOfSpawnEnemies = 0;
    UnitController& body = *carrier.GetComponent<UnitController>();
    ASSERT_TRUE(StepUntil([&] { return StateOf(carrier.Fsm()) == "EndState"; }, 30));
    EXPECT_FALSE(body.IsMissionTarget());
    // The carrier was registered when placed, but it no longer counts once it stops being a
    // mission target.
    EXPECT_EQ(Registry().NumberOfEnemies(), 0);
    EXPECT_TRUE(SoldiersAtRoot(*environment).empty());
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
