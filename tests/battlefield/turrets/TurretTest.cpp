/*
 * Steps a battlefield world frame by frame to check when a turret wakes, how its head turns and
 * how often it fires. The fixture places turrets from the shipped template and parks cars with
 * 1000 hit points; a subscription on each car notes the time of its hits, so shots are seen
 * through their target. The turret acts on ticks 10 frames apart, so the frame counts passed to
 * Step are picked to hold a known number of ticks. Tests that loop over cases keep the earlier
 * pairs in the same world and must place each new pair out of their reach.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include "battlefield/turrets/TurretController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/vehicles/EnemyCarController.h"
#include "engine/math/Quaternion.h"
#include "tests/battlefield/vehicles/VehicleFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

// The shipped turret at the origin facing +z, and parked enemy cars (their point is where they stand) as
// targets with plenty of hit points; each shot shows as a hit of the turret's damage.
class Turret : public VehicleFixture {
protected:
    // Overwrites the template's team, range and cooldown, so a test of the shipped values has to
    // place the template itself, as the last one does.
    TurretController& PlaceTurret(engine::Vector3 position, Team enemyTeam, float range, float cooldown) {
        engine::GameObject& object = Place("templates/turrets/turret.json", position);
        auto* turret = object.GetComponent<TurretController>();
        EXPECT_NE(turret, nullptr);
        turret->EnemyTeam = enemyTeam;
        turret->rangeOfAttack = range;
        turret->cooldown = cooldown;
        return *turret;
    }

    UnitController& ParkCar(engine::Vector3 position) {
        EnemyCarController& car =
            PlaceVehicle<EnemyCarController>("templates/vehicles/enemy_car.json", position, position);
        UnitController& body = *car.GetComponent<UnitController>();
        body.HP(1000.0f);
        hits.push_back({});
        // The handler keeps this pointer while later cars are added. That holds because push_back
        // on a deque leaves its elements in place; a vector could move them.
        std::vector<double>* times = &hits.back();
        body.OnDamage().Subscribe(body, [this, times, &body](float) {
            times->push_back(Now());
            damage = 1000.0f - body.HP();
        });
        return body;
    }

    // Measures from the detector child, not from the turret's root, since an offset between the
    // two would spoil a test of the exact limit.
    static float DetectorDistance(TurretController& turret, UnitController& target) {
        return engine::Vector3::Distance(
            turret.GetComponentInChildren<UnitDetector>()->GetTransform().Position(),
            target.GetTransform().Position());
    }

    static constexpr double kTick = 10.0 / 64.0;
    std::deque<std::vector<double>> hits;
    // Hit points lost in total by the car hit last, so it equals one shot's damage only after that
    // car's first hit.
    float damage = 0.0f;
};

TEST_F(Turret, wakes_only_for_a_target_strictly_within_range_and_hits_it_for_three_at_its_first_turn) {
    struct Case {
        float beyondExact;
        bool wakes;
    };
    for (const Case& each : {Case{0.0f, false}, Case{0.01f, true}}) {
        SCOPED_TRACE(each.beyondExact);
        // The size is read before ParkCar adds its entry, so the cars stand at x = 0 and x = 40.
        // The second turret is then about 44.7 from the first car, well beyond its range of about
        // 20.
        UnitController& car = ParkCar({40.0f * static_cast<float>(hits.size()), 0.0f, 20.0f});
        world.Step(2);
        TurretController& turret = PlaceTurret(car.GetTransform().Position() - engine::Vector3{0, 0, 20.0f},
                                               Team::Enemies, 0.0f, 0.2f);
        // The range can only be set once the detector exists to measure from; until then it is 0.
        turret.rangeOfAttack = DetectorDistance(turret, car) + each.beyondExact;
        // 25 frames hold at least two ticks, one to wake and one to turn and fire. A third tick
        // adds no shot: it comes 0.156 s after the first shot, within the cooldown of 0.2 s.
        world.Step(25);
        EXPECT_EQ(StateOf(turret.Fsm()), each.wakes ? "Rotation" : "Idle");
        // The last shot time starts at 0: the first turning step fires, the time being past the cooldown.
        EXPECT_EQ(hits.back().size(), each.wakes ? 1u : 0u);
        if (each.wakes) {
            EXPECT_FLOAT_EQ(damage, TurretController::Damage);
            EXPECT_EQ(damage, 3.0f);
        }
    }
}

TEST_F(Turret, fires_when_strictly_more_than_the_cooldown_passed_checked_on_ticks_only) {
    struct Case {
        double cooldown;
        double ticksApart;
    };
    // A tick is 10 frames, 10/64 s; the game time is exact, so two ticks equal a cooldown of 0.3125.
    const Case cases[] = {{0.0, 1}, {0.3, 2}, {0.3125, 3}, {0.32, 3}};
    // With 0.3 the second tick passes, as 0.3125 is more; with 0.3125 it is only equal, so the
    // shot waits for the third tick at 0.46875.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cooldown);
        // Earlier turrets go on firing in the same world. At 40 apart, a neighbour's car is about
        // 41.2 away, beyond the range of 30.
        UnitController& car = ParkCar({40.0f * static_cast<float>(hits.size()), 0.0f, 10.0f});
        PlaceTurret(car.GetTransform().Position() - engine::Vector3{0, 0, 10.0f}, Team::Enemies, 30.0f,
                    static_cast<float>(each.cooldown));
        // About 20 ticks: even at three ticks a shot this gives more than the three shots required
        // below.
        world.Step(200);
        const std::vector<double>& times = hits.back();
        ASSERT_GE(times.size(), 3u);
        for (std::size_t i = 1; i < times.size(); ++i) {
            EXPECT_NEAR(times[i] - times[i - 1], each.ticksApart * kTick, 1e-9) << "shot " << i;
        }
    }
}

TEST_F(Turret, the_step_that_wakes_it_does_not_turn_and_the_next_turns_by_the_last_frame_duration) {
    UnitController& car = ParkCar({6.0f, 0.0f, 40.0f});
    TurretController& turret = PlaceTurret({0.0f, 0.0f, 0.0f}, Team::Enemies, 30.0f, 0.2f);
    engine::Transform& view = turret.turretView->GetTransform();
    const engine::Quaternion start = engine::Quaternion::Euler({0.0f, -40.0f, 0.0f});
    view.SetRotation(start);
    world.Step(30);
    ASSERT_EQ(StateOf(turret.Fsm()), "Idle");
    int transitions = 0;
    // Added once the turret is idle, so the first transition counted is the waking one.
    turret.Fsm()->OnStateChange().Add([&](Brisko::Fsm::State*, Brisko::Fsm::State*) { ++transitions; });
    car.GetTransform().SetPosition({6.0f, 0.0f, 20.0f});
    ASSERT_TRUE(StepUntil([&] { return transitions == 1; }, 30));
    EXPECT_EQ(StateOf(turret.Fsm()), "Rotation");
    EXPECT_LT(engine::Quaternion::Angle(view.Rotation(), start), 1e-3f);
    EXPECT_TRUE(hits.back().empty());

    const engine::Vector3 toTarget = car.GetTransform().Position() - turret.GetTransform().Position();
    // StepUntil stopped on the waking frame, so these ten frames hold exactly one more tick: one
    // turn and one shot.
    world.Step(10);
    // The turn uses one frame's duration although ten frames lie between ticks.
    const float t = TurretController::RotationSpeed * kFrame;
    const engine::Vector3 forward = turret.GetTransform().Forward();
    // The aim blends the turret's forward, of length 1, with the full vector to the target, which
    // is not normalised; the head then turns towards that aim by the same t.
    const engine::Vector3 expected = forward + (toTarget - forward) * t;
    EXPECT_NEAR(engine::Vector3::Distance(turret.TargetDirection(), expected), 0.0f, 1e-3f);
    const engine::Quaternion aimed =
        engine::Quaternion::Slerp(start, engine::Quaternion::LookRotation(expected, engine::Vector3::up), t);
    EXPECT_LT(engine::Quaternion::Angle(view.Rotation(), aimed), 0.05f);
    // Shows that the head really moved, which the comparison with the computed aim alone would not
    // prove if the two facings were close.
    EXPECT_GT(engine::Quaternion::Angle(view.Rotation(), start), 1.0f);
    EXPECT_EQ(hits.back().size(), 1u);
}

TEST_F(Turret, an_aim_that_comes_out_zero_keeps_the_head_facing_as_it_was) {
    // Straight behind at 1/t - 1 times the forward length, the interpolated aim is the zero vector.
    UnitController& car = ParkCar({0.0f, 0.0f, 10.0f});
    world.Step(2);
    const float t = TurretController::RotationSpeed * kFrame;
    // The aim is forward * (1 - t) + toTarget * t. With the target d behind, it vanishes when 1 -
    // t = d * t, so d = 1/t - 1. For a t of 0.1 that would be 9: 0.9 forward less 0.1 * 9.
    const engine::Vector3 turretAt =
        car.GetTransform().Position() + engine::Vector3::forward * (1.0f / t - 1.0f);
    TurretController& turret = PlaceTurret(turretAt, Team::Enemies, 30.0f, 0.0f);
    engine::Transform& view = turret.turretView->GetTransform();
    // A start away from the turret's own facing, so a head reset to straight ahead would show.
    const engine::Quaternion start = engine::Quaternion::Euler({0.0f, 30.0f, 0.0f});
    view.SetRotation(start);
    world.Step(40);
    EXPECT_EQ(StateOf(turret.Fsm()), "Rotation");
    EXPECT_LT(turret.TargetDirection().Magnitude(), 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(view.Rotation(), start), 1e-3f);
    // It still fires.
    EXPECT_GE(hits.back().size(), 2u);
}

TEST_F(Turret, the_shipped_turret_fights_the_drones_side_and_never_an_enemy) {
    UnitController& enemy = ParkCar({0.0f, 0.0f, 8.0f});
    engine::GameObject& turret = Place("templates/turrets/turret.json", {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(turret.GetComponent<TurretController>()->EnemyTeam, Team::Player);
    // Past its shipped cooldown of 1.5 s.
    world.Step(200);
    EXPECT_EQ(StateOf(turret.GetComponent<TurretController>()->Fsm()), "Idle");
    EXPECT_EQ(enemy.HP(), 1000.0f);

    const std::shared_ptr<const engine::ContentTemplate> allyTemplate =
        templates.Load("templates/units/ally_soldier.json");
    keep.push_back(allyTemplate);
    engine::GameObject& ally =
        EnvironmentScope().Instantiate(*allyTemplate, battlefield->GetTransform(), {0.0f, 0.0f, -8.0f}, {});
    UnitController& allyBody = *ally.GetComponent<UnitController>();
    allyBody.HP(1000.0f);
    // The ally is made straight from its template, so the test enters it in the registry itself.
    Registry().AddUnit(allyBody);
    // Long enough to wake and fire, but at 0.625 s shorter than the cooldown of 1.5 s, so exactly
    // one hit is taken off.
    world.Step(40);
    EXPECT_EQ(StateOf(turret.GetComponent<TurretController>()->Fsm()), "Rotation");
    EXPECT_EQ(allyBody.HP(), 1000.0f - TurretController::Damage);
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
