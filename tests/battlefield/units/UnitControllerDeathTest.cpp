/*
 * Kills soldiers with single hits and checks what follows: which events are raised and how often,
 * what is already switched off when death listeners run, how the limbs move, and when the object
 * leaves the world. Each test spawns through the shared fixture, steps the world, subscribes
 * before hitting and then calls GetDamage. Events, the agent and the limbs' kinematic state are
 * checked straight after the hit, while motion and object removal are checked after further steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/di/GameObjectContext.h"
#include "tests/battlefield/units/UnitFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using UnitControllerDeath = UnitFixture;

TEST_F(UnitControllerDeath,
       a_hit_for_the_last_hit_point_raises_damage_0_then_death_and_a_second_hit_nothing) {
    Soldier soldier = Spawn({0, 0, 0});
    world.Step();
    std::vector<float> damage;
    int deaths = 0;
    // The listener gets the hit points left, not the damage dealt: 1 point less 1.0 gives the
    // single 0 expected below.
    const auto onDamage = soldier.body->OnDamage().Subscribe([&](float hp) { damage.push_back(hp); });
    const auto onDeath = soldier.body->OnDeath().Subscribe([&] { ++deaths; });

    soldier.body->GetDamage({0, 0, 5}, 1.0f, false);
    // This hit finds the soldier already dead, so it must add neither a damage entry nor a second
    // death.
    soldier.body->GetDamage({0, 0, 5}, 1.0f, false);

    EXPECT_THAT(damage, ElementsAre(0.0f));
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(soldier.body->IsDead());
    EXPECT_FLOAT_EQ(soldier.body->HP(), 0.0f);
    EXPECT_FALSE(soldier.agent->Enabled());
}

struct HitCase {
    const char* name;
    float hp;
    float damage;
    // What a damage listener writes back, when it does.
    float rewrittenHp;
    // Judged on the hit points left once the listeners have run, so a write from a listener can
    // save or kill the unit.
    bool dies;
};

class UnitControllerHits : public UnitFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(UnitControllerHits, raise_damage_for_every_hit_and_kill_on_the_hp_read_after_the_listeners) {
    const HitCase& hit = GetParam();
    Soldier soldier = Spawn({0, 0, 0}, Team::Enemies, hit.hp);
    world.Step();
    int raised = 0;
    const auto onDamage = soldier.body->OnDamage().Subscribe([&](float) {
        ++raised;
        // Values below -100 mean "leave the hit points alone"; 0 has to stay usable as a real
        // rewrite.
        if (hit.rewrittenHp >= -100.0f) soldier.body->HP(hit.rewrittenHp);
    });

    soldier.body->GetDamage({}, hit.damage, false);

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(soldier.body->IsDead(), hit.dies);
}

constexpr float kKeep = -1000.0f;

// Worked through: 2 - 0 leaves 2 and lives, 2 - 5 leaves -3 and dies, 1 - 1 leaves 0 but the
// listener writes 3 and it lives, 3 - 0 leaves 3 but the listener writes 0 and it dies.
INSTANTIATE_TEST_SUITE_P(Cases, UnitControllerHits,
                         ::testing::Values(HitCase{"zero_damage", 2, 0, kKeep, false},
                                           HitCase{"overkill", 2, 5, kKeep, true},
                                           HitCase{"healed_by_a_listener", 1, 1, 3, false},
                                           HitCase{"zeroed_by_a_listener", 3, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitControllerDeath, runs_agent_off_and_detector_removal_before_the_death_listeners_then_the_ragdoll) {
    Soldier soldier = Spawn({2, 0, 3});
    world.Step(3);
    // The flags start at the opposite of the expected values, so a death listener that never runs
    // fails the test.
    bool agentOnAtDeath = true;
    bool detectorKeptAtDeath = true;
    bool ragdollLooseAtDeath = true;
    const auto onDeath = soldier.body->OnDeath().Subscribe([&] {
        agentOnAtDeath = soldier.agent->Enabled();
        detectorKeptAtDeath = soldier.body->CameraDetector() != nullptr;
        ragdollLooseAtDeath = !soldier.limbs.front()->IsKinematic();
    });

    soldier.body->GetDamage({}, 1.0f, false);

    EXPECT_FALSE(agentOnAtDeath);
    EXPECT_FALSE(detectorKeptAtDeath);
    EXPECT_FALSE(ragdollLooseAtDeath);
    EXPECT_NEAR(
        engine::Vector3::Distance(soldier.body->TargetPosition(), soldier.root->GetTransform().Position()),
        0.0f, 1e-4f);
    for (engine::Rigidbody* limb : soldier.limbs) EXPECT_FALSE(limb->IsKinematic());
    world.Step();
    EXPECT_FALSE(soldier.cameraDetector);
}

TEST_F(UnitControllerDeath, the_ragdoll_is_the_limbs_only_never_the_soldiers_own_capsule_body) {
    Soldier soldier = Spawn({0, 0, 0});
    world.Step();
    auto* context = soldier.root->GetComponent<engine::di::GameObjectContext>();
    ASSERT_NE(context->GetScope(), nullptr);
    // The comparison is ordered and complete: an extra body, such as the capsule's, would fail it.
    EXPECT_THAT(context->GetScope()->ResolveAll<engine::Rigidbody>(), ElementsAreArray(soldier.limbs));

    const engine::Vector3 standing = soldier.root->GetTransform().Position();
    soldier.body->GetDamage({}, 1.0f, true);
    world.Step(5);

    EXPECT_TRUE(soldier.capsuleBody->IsKinematic());
    EXPECT_LT(engine::Vector3::Distance(soldier.root->GetTransform().Position(), standing), 1e-4f);
}

TEST_F(UnitControllerDeath, a_rocket_kill_throws_the_limbs_up_and_any_other_kill_only_collapses_them) {
    Soldier shot = Spawn({-5, 0, 0});
    Soldier rocketed = Spawn({5, 0, 0});
    world.Step();

    shot.body->GetDamage({}, 1.0f, false);
    rocketed.body->GetDamage({}, 1.0f, true);
    world.Step(3);

    // The bounds 8 and 3 lie well apart, so one shared push could not satisfy both loops.
    for (engine::Rigidbody* limb : rocketed.limbs) EXPECT_GT(limb->Velocity().y, 8.0f);
    for (engine::Rigidbody* limb : shot.limbs) EXPECT_LT(limb->Velocity().y, 3.0f);
}

TEST_F(UnitControllerDeath,
       a_dead_soldier_is_gone_3_s_later_on_scaled_time_and_stays_while_time_stands_still) {
    Soldier soldier = Spawn({0, 0, 0});
    Soldier frozen = Spawn({4, 0, 0});
    world.Step();
    // Pins the delay the timings rest on: 2.9 s is just short of it, and 2.9 + 0.2 = 3.1 s is just
    // past it.
    EXPECT_FLOAT_EQ(soldier.body->DelayBeforeClear, 3.0f);

    soldier.body->GetDamage({}, 1.0f, false);
    StepSeconds(2.9f);
    EXPECT_TRUE(soldier.root);
    StepSeconds(0.2f);
    EXPECT_FALSE(soldier.root);

    world.GetTime().SetTimeScale(0.0f);
    // Killed only after time has stopped, so none of its delay has run; 6 s of steps is twice the
    // delay and must still not remove it.
    frozen.body->GetDamage({}, 1.0f, false);
    StepSeconds(6.0f);
    EXPECT_TRUE(frozen.root);
    world.GetTime().SetTimeScale(1.0f);
    StepSeconds(3.1f);
    EXPECT_FALSE(frozen.root);
}

TEST_F(UnitControllerDeath, the_camera_detector_goes_for_the_player_side_and_at_death_only) {
    Soldier ally = Spawn({-3, 0, 0}, Team::Player);
    Soldier enemy = Spawn({3, 0, 0}, Team::Enemies);
    world.Step();
    EXPECT_FALSE(ally.cameraDetector);
    EXPECT_TRUE(enemy.cameraDetector);
    EXPECT_EQ(ally.body->Team(), Team::Player);

    // A later change of side must not remove the detector; only the death below does.
    enemy.body->Team(Team::Neutral);
    world.Step();
    EXPECT_TRUE(enemy.cameraDetector);
    enemy.body->GetDamage({}, 1.0f, false);
    world.Step();
    EXPECT_FALSE(enemy.cameraDetector);
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
