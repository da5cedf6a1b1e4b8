#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    EXPECT_EQ(Registry().NumberOfEnemies(), 1);
    ASSERT_TRUE(StepUntil([&] { return StateOf(carrier.Fsm()) == "EndState"; }, 60 * 30))
        << ::testing::PrintToString(log.Lines());
    EXPECT_LE(carrier.DistanceToPoint(&carrier.pointToStay->GetTransform()), carrier.stopDistance);
    const double arrived = Now();
    // The first soldier comes in the tick of arrival.
    EXPECT_EQ(SoldiersAtRoot(*environment).size(), 1u);

    std::vector<double> madeAt{arrived};
    std::size_t seen = 1;
    while (Now() < arrived + 4.0) {
        world.Step();
        if (SoldiersAtRoot(*environment).size() > seen) {
            seen = SoldiersAtRoot(*environment).size();
            madeAt.push_back(Now());
        }
    }
    ASSERT_EQ(madeAt.size(), 3u);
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
    EXPECT_EQ(Registry().NumberOfEnemies(), 3);
    EXPECT_EQ(Registry().NearestTarget(Team::Enemies, body.GetTransform().Position()), &body);
    StepSeconds(2.0f);
    EXPECT_EQ(StateOf(carrier.Fsm()), "EndState");
    EXPECT_EQ(SoldiersAtRoot(*environment).size(), 3u);
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
