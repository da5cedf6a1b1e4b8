/*
 * Checks where an enemy car stops relative to its marker point: it drives while farther away than
 * the distance it drew, and rests at or below that distance. Both tests place a car through
 * VehicleFixture, step the world and read the state machine's current state by name. The first
 * lets the car drive its route to the end; the second moves the marker around a standing car to
 * probe the boundary.
 */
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
    // 1800 frames of 1/64 s allow about 28 s for the 75 m route.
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

TEST_F(EnemyCar, exactly_its_distance_from_the_point_stays_where_it_is_and_a_little_more_drives) {
    // The point is 5 m ahead, inside any distance drawn: it stays in Idle.
    EnemyCarController& car = PlaceVehicle<EnemyCarController>("templates/vehicles/enemy_car.json",
                                                               {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f});
    world.Step(20);
    ASSERT_EQ(StateOf(car.Fsm()), "Idle");
    const engine::Vector3 at = car.GetTransform().Position();
    engine::Transform& point = car.pointToStay->GetTransform();
    point.SetPosition(at + engine::Vector3{0.0f, 0.0f, car.Distance()});
    // Guards the case itself: float rounding in the sum could miss the exact distance, and the
    // Idle check below would then say nothing about equality.
    ASSERT_EQ(car.DistanceToPoint(&point), car.Distance());
    world.Step(30);
    EXPECT_EQ(StateOf(car.Fsm()), "Idle");
    // One centimetre beyond the limit is enough to leave Idle.
    point.SetPosition(at + engine::Vector3{0.0f, 0.0f, car.Distance() + 0.01f});
    world.Step(10);
    EXPECT_EQ(StateOf(car.Fsm()), "FollowPositionState");
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
