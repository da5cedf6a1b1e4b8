/*
 * Drives a unit through its movement orders: plain moves, stops, waiting spots, timed work and
 * patrol visits, speed factors and the turn towards the camera. Orders go to the unit's
 * controller, and their effect is read from the agent, the animator and the root's position. The
 * animator's "Speed" tells walking (1) from standing (0), and an agent switched off marks work in
 * progress. Visits take a disposable whose clearing cancels them, and a callback that counts their
 * ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Disposable.h"
#include "tests/battlefield/units/UnitFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

using UnitControllerMoves = UnitFixture;

// Straight-line distance from the unit's root, height included.
float Distance(const Soldier& soldier, engine::Vector3 point) {
    return engine::Vector3::Distance(soldier.root->GetTransform().Position(), point);
}

TEST_F(UnitControllerMoves, a_move_walks_to_the_mesh_and_a_point_far_off_it_keeps_the_destination) {
    Soldier soldier = Spawn({0, 0, 0});
    world.Step();
    const engine::Vector3 goal{8, 0, 4};

    soldier.body->MoveToPoint(goal, AnimationSeed::Common);
    EXPECT_FLOAT_EQ(soldier.animator->GetFloat("Speed"), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return Distance(soldier, goal) < 0.3f; }, 600));

    // Brings "Speed" back to 0 first, so the check after the next move shows that a refused move
    // does not start the walk.
    soldier.body->StopMoving({}, AnimationSeed::Common);
    EXPECT_FLOAT_EQ(soldier.animator->GetFloat("Speed"), 0.0f);
    // No mesh lies near this point, so the order is logged and the destination stays at the unit's
    // own place.
    soldier.body->MoveToPoint({0, 0, 400}, AnimationSeed::Common);
    EXPECT_FLOAT_EQ(soldier.animator->GetFloat("Speed"), 0.0f);
    EXPECT_LT(
        engine::Vector3::Distance(soldier.agent->Destination(), soldier.root->GetTransform().Position()),
        0.3f);
    EXPECT_TRUE(log.Contains("no navigation mesh near the requested point"));
}

TEST_F(UnitControllerMoves, a_stop_off_the_mesh_first_warps_the_agent_to_the_unit_plus_the_offset) {
    Soldier soldier = Spawn({36, 0, 0});
    world.Step();
    // Guards the setup: on the mesh, the stop below would not exercise the warp.
    ASSERT_FALSE(soldier.agent->IsOnNavMesh());

    soldier.body->StopMoving({-10, 0, 0}, AnimationSeed::Common);

    EXPECT_TRUE(soldier.agent->IsOnNavMesh());
    // 36 - 10 = 26. The root gets a tolerance of 0.3, while the stored target must match the sum
    // almost exactly.
    EXPECT_NEAR(soldier.root->GetTransform().Position().x, 26.0f, 0.3f);
    EXPECT_NEAR(soldier.body->TargetPosition().x, 26.0f, 1e-4f);
}

TEST_F(UnitControllerMoves, a_unit_stops_at_its_waiting_spot_unless_it_was_sent_elsewhere_meanwhile) {
    Soldier waiting = Spawn({0, 0, -6});
    Soldier sentOn = Spawn({0, 0, 6});
    world.Step();
    const engine::Vector3 spot{6, 0, -6};

    waiting.body->MoveToWorkPoint(spot);
    ASSERT_TRUE(StepUntil([&] { return waiting.animator->GetFloat("Speed") == 0.0f; }, 600));
    EXPECT_LT(Distance(waiting, spot), UnitController::WaitingSpotArrival);
    // Steps on after the arrival to show that the unit settles near the spot instead of drifting
    // away from it.
    world.Step(60);
    EXPECT_LT(Distance(waiting, spot), 0.5f);

    // The second spot lies on the way to where it is sent next: it must walk through.
    const engine::Vector3 passed{4, 0, 6};
    const engine::Vector3 goal{10, 0, 6};
    sentOn.body->MoveToWorkPoint(passed);
    // Long enough to set out for the first spot, yet the unit is redirected before it gets there.
    world.Step(10);
    sentOn.body->MoveToPoint(goal, AnimationSeed::Common);
    ASSERT_TRUE(StepUntil([&] { return Distance(sentOn, goal) < 0.3f; }, 900));
    // A plain move leaves "Speed" at 1 on arrival, so a 0 here would mean the abandoned waiting
    // spot had still stopped the unit.
    EXPECT_FLOAT_EQ(sentOn.animator->GetFloat("Speed"), 1.0f);
}

TEST_F(UnitControllerMoves, a_work_visit_works_on_the_spot_then_comes_back_and_reports_once) {
    Soldier soldier = Spawn({0, 0, 0});
    world.Step();
    engine::CompositeDisposable visit;
    int ended = 0;
    const engine::Vector3 spot{6, 0, 0};

    soldier.body->Work(spot, {0, 90, 0}, visit, 1.0f, [&] { ++ended; });
    // The agent goes off when work starts, which lets the unit stand exactly on the spot with the
    // given rotation.
    ASSERT_TRUE(StepUntil([&] { return !soldier.agent->Enabled(); }, 600));
    EXPECT_TRUE(soldier.animator->IsInState("Work"));
    EXPECT_LT(Distance(soldier, spot), 1e-4f);
    EXPECT_NEAR(soldier.root->GetTransform().EulerAngles().y, 90.0f, 0.1f);
    // A move order during work must not shift the unit.
    soldier.body->MoveToPoint({-6, 0, 0}, AnimationSeed::Common);
    EXPECT_LT(Distance(soldier, spot), 1e-4f);

    // The work lasts 1.0 s: after 0.9 s nothing is reported, after 0.9 + 0.2 = 1.1 s it is
    // reported once.
    StepSeconds(0.9f);
    EXPECT_EQ(ended, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(soldier.agent->Enabled());
    EXPECT_TRUE(soldier.animator->IsInState("Movement"));
    EXPECT_LT(Distance(soldier, spot), UnitController::VisitArrival);
    // The unit is near the spot but no longer exactly on it, since ending the work moves it back
    // from the working pose.
    EXPECT_GT(Distance(soldier, spot), 1e-3f);
    // Two more work durations pass, enough to expose a repeated report.
    StepSeconds(2.0f);
    EXPECT_EQ(ended, 1);
}

TEST_F(UnitControllerMoves, a_cancelled_work_visit_never_reports_and_a_cancelled_work_is_undone) {
    Soldier walking = Spawn({0, 0, -6});
    Soldier working = Spawn({0, 0, 6});
    world.Step();
    engine::CompositeDisposable walkingVisit;
    engine::CompositeDisposable workingVisit;
    int ended = 0;

    walking.body->Work({6, 0, -6}, {}, walkingVisit, 1.0f, [&] { ++ended; });
    working.body->Work({6, 0, 6}, {}, workingVisit, 1.0f, [&] { ++ended; });
    // Few enough steps that the first unit is still walking when its visit is cleared; the second
    // is cancelled only once it works.
    world.Step(5);
    walkingVisit.Clear();
    ASSERT_TRUE(StepUntil([&] { return !working.agent->Enabled(); }, 600));
    workingVisit.Clear();

    // Cancelling undoes the work at once, with no step in between: agent on, movement state back
    // and the unit off the exact spot.
    EXPECT_TRUE(working.agent->Enabled());
    EXPECT_TRUE(working.animator->IsInState("Movement"));
    EXPECT_GT(Distance(working, {6, 0, 6}), 1e-3f);
    // Longer than the 1.0 s of work, so a timer that survived either cancellation would have
    // reported.
    StepSeconds(3.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(walking.agent->Enabled());
    EXPECT_FALSE(walking.animator->IsInState("Work"));
}

TEST_F(UnitControllerMoves, a_patrol_visit_pauses_with_the_agent_on_and_a_cancelled_one_never_reports) {
    Soldier patrolling = Spawn({0, 0, -6});
    Soldier cancelled = Spawn({0, 0, 6});
    world.Step();
    engine::CompositeDisposable visit;
    engine::CompositeDisposable cancelledVisit;
    int ended = 0;
    int cancelledEnded = 0;

    patrolling.body->Patrol({5, 0, -6}, visit, 1.0f, [&] { ++ended; });
    cancelled.body->Patrol({5, 0, 6}, cancelledVisit, 1.0f, [&] { ++cancelledEnded; });
    ASSERT_TRUE(StepUntil([&] { return patrolling.animator->IsInState("Patrol"); }, 600));
    EXPECT_TRUE(patrolling.agent->Enabled());
    // Both units walk the same 5 units of distance, so a short wait is enough for the second.
    ASSERT_TRUE(StepUntil([&] { return cancelled.animator->IsInState("Patrol"); }, 60));
    cancelledVisit.Clear();

    StepSeconds(1.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(patrolling.animator->IsInState("Movement"));
    EXPECT_EQ(cancelledEnded, 0);
}

// Regression: a pause during a flight used to come back at the base speed, losing the flight's factor.
TEST_F(UnitControllerMoves, the_agent_speed_is_base_times_flee_factor_times_pause_factor) {
    Soldier soldier = Spawn({0, 0, 0});
    world.Step();
    UnitController& body = *soldier.body;
    const float base = body.BaseSpeed();

    struct Step {
        void (*act)(UnitController&);
        float expectedFactor;
    };
    // The steps build on each other. The factor 2 survives the first pause and returns on resume;
    // the factor 0.5 set during the second pause leaves the speed at 0 and takes hold only on
    // resume.
    const std::vector<Step> steps = {
        {[](UnitController& unit) { unit.SpeedFactor(2.0f); }, 2.0f},
        {[](UnitController& unit) { unit.Pause(); }, 0.0f},
        {[](UnitController& unit) { unit.Resume(); }, 2.0f},
        {[](UnitController& unit) { unit.Pause(); }, 0.0f},
        {[](UnitController& unit) { unit.SpeedFactor(0.5f); }, 0.0f},
        {[](UnitController& unit) { unit.Resume(); }, 0.5f},
        {[](UnitController& unit) { unit.SpeedFactor(1.0f); }, 1.0f},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act(body);
        EXPECT_FLOAT_EQ(soldier.agent->Speed(), base * steps[i].expectedFactor) << "step " << i;
    }
}

TEST_F(UnitControllerMoves,
       the_turn_to_the_drone_faces_the_camera_in_0_3_s_and_a_dead_soldier_does_nothing_more) {
    Soldier soldier = Spawn({0, 0, 0});
    Soldier dying = Spawn({6, 0, 0});
    world.Step();

    soldier.body->ShootingInPlayer(true);
    dying.body->ShootingInPlayer(true);
    EXPECT_TRUE(soldier.weapon->CanShoot);
    world.Step(6);
    // Kills the second soldier before its turn has had the full 0.3 s, so its rotation would go on
    // changing if death did not stop the turn.
    dying.body->GetDamage({}, 1.0f, false);
    const engine::Vector3 dyingEuler = dying.root->GetTransform().EulerAngles();
    StepSeconds(0.3f);

    // The direction keeps its vertical part, so the soldier must also tilt towards the camera's
    // height.
    const engine::Vector3 toCamera =
        (camera->GetTransform().Position() - soldier.root->GetTransform().Position()).Normalized();
    EXPECT_GT(engine::Vector3::Dot(soldier.root->GetTransform().Forward(), toCamera), 0.999f);
    EXPECT_FALSE(dying.weapon->CanShoot);
    EXPECT_LT(engine::Vector3::Distance(dying.root->GetTransform().EulerAngles(), dyingEuler), 1e-3f);

    // None of these orders may wake a dead soldier: its weapon stays off and its target stays at
    // its own position.
    dying.body->ShootingInPlayer(true);
    dying.body->MoveToPoint({-6, 0, 0}, AnimationSeed::Common);
    dying.body->StopMoving({}, AnimationSeed::Common);
    EXPECT_FALSE(dying.weapon->CanShoot);
    EXPECT_LT(engine::Vector3::Distance(dying.body->TargetPosition(), dying.root->GetTransform().Position()),
              1e-3f);

    soldier.body->ShootingInPlayer(false);
    EXPECT_FALSE(soldier.weapon->CanShoot);
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
