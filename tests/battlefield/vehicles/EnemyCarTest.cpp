#include <gtest/gtest.h>

#include <string>

#include "battlefield/vehicles/EnemyCarController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "state-machines/Fsm/FSM.h"
#include "tests/battlefield/vehicles/VehicleFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

class EnemyCar : public VehicleFixture {};

TEST_F(EnemyCar, drives_towards_its_point_and_stops_for_good_its_random_distance_short_of_it) {
    EnemyCarController& car = PlaceVehicle<EnemyCarController>("templates/vehicles/enemy_car.json",
                                                               {0.0f, 0.0f, -45.0f}, {0.0f, 0.0f, 30.0f});
    world.Step();
    EXPECT_GE(car.Distance(), EnemyCarController::MinStopDistance);
    EXPECT_LE(car.Distance(), EnemyCarController::MaxStopDistance);
    EXPECT_EQ(car.GetComponent<UnitController>()->Team(), Team::Enemies);
    EXPECT_TRUE(car.GetComponent<UnitController>()->IsMissionTarget());
    ASSERT_TRUE(StepUntil([&] { return StateOf(car.Fsm()) == "EndState"; }, 60 * 30))
        << ::testing::PrintToString(log.Lines());
    const float atStop = car.DistanceToPoint(&car.pointToStay->GetTransform());
    EXPECT_LT(atStop, car.Distance());
    // Within a tick's drive of the distance drawn.
    EXPECT_GT(atStop, car.Distance() - 2.0f);
    StepSeconds(3.0f);
    EXPECT_EQ(StateOf(car.Fsm()), "EndState");
    EXPECT_NEAR(car.DistanceToPoint(&car.pointToStay->GetTransform()), atStop, 1.0f);
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
