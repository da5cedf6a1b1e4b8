/*
 * Launches rockets in a small simulated scene and checks how they fly, whom their blast hurts,
 * what they report and when they vanish. The fixture assembles a rocket by hand, hands it named
 * effects and a fake container of targets, and collects the hit reports it raises. A case then
 * either steps the world and lets the rocket fly, or calls Boom or OnTriggerEnter directly, and
 * reads the collected reports, the fake targets and the scene's roots. An exploded rocket's object
 * goes during a world step, so tests hold an engine::Ref and step before expecting it to be empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/units/UnitDetector.h"
#include "drone/weapons/Rocket.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/visual/ParticleSystem.h"
#include "foundation/configs/EffectsConfig.h"
#include "tests/battlefield/registry/RegistryFixture.h"
#include "tests/battlefield/units/UnitDetectorFakes.h"

namespace Game::Scripts::Drone::RocketTesting {
namespace {

using Building::BuildingController;
using Configs::EffectType;
using Infrastructure::Testing::PlaceBox;
using Infrastructure::Testing::RegistryFixture;
using Units::Team;
using Units::Testing::FakeTarget;
using Units::Testing::FakeUnitsContainer;
using Units::Testing::NearlyEqual;

constexpr int rocketBuildingLayer = 6;

// The template is built in code and its objects carry the given name, so a test can tell which
// effect was spawned by looking for a scene root of that name.
engine::ParticleEffectHandle EffectNamed(const std::string& name) {
    engine::ParticleEffectHandle handle;
    handle.path = "templates/effects/" + name + ".json";
    handle.asset = std::make_shared<engine::ObjectTemplate>(
        name, [](engine::GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
    return handle;
}

class RocketFixture : public RegistryFixture {
protected:
    RocketFixture() {
        // The layer has to be defined under the name Rocket looks up before a rocket is made,
        // because MakeRocket hands these same layers to it.
        world.GetServices().GetLayers().Define(rocketBuildingLayer, Rocket::BuildingLayerName);
        // Each effect type gets a different name, which lets a test tell the ordinary explosion
        // from the nuclear one.
        effects.effects = {{EffectType::RocketIdle, EffectNamed("Idle")},
                           {EffectType::RocketExplosion, EffectNamed("Explosion")},
                           {EffectType::NuclearExplosion, EffectNamed("Nuclear")}};
    }

    // A rocket at `position` with a small trigger body, a detector, an effect root and a view root.
    Rocket& MakeRocket(engine::Vector3 position) {
        engine::GameObject& object = scene.CreateRoot("Rocket");
        // The object stays inactive while it is assembled, so the rocket does not become active
        // before its effect root and view root are set below.
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.1f);
        sphere.SetIsTrigger(true);
        Units::Testing::AddInjected<Units::UnitDetector>(object.CreateChild("Detector"), fakes);
        engine::GameObject& effectRoot = object.CreateChild("EffectRoot");
        engine::GameObject& viewRoot = object.CreateChild("ViewRoot");
        auto& rocket = Units::Testing::AddInjected<Rocket>(object, effects, world.GetServices().GetLayers());
        rocket.effectRoot = effectRoot;
        rocket.rocketViewRoot = viewRoot;
        object.SetActive(true);
        // The subscription is tied to a separate scene root, not to the rocket, so the listener
        // does not depend on the rocket's own object. Reports land in hits in the order they are
        // raised.
        rocket.OnHit().Subscribe(scene.CreateRoot("HitListener"),
                                 [this](const HitData& hit) { hits.push_back(hit); });
        return rocket;
    }

    // A homing rocket of the player, 1 point a target unless said.
    Rocket& Launch(engine::Vector3 position, engine::Vector3 direction, Units::IDamageble* target,
                   engine::Vector3 offset = {}, float radius = 3.0f, float damage = 1.0f) {
        Rocket& rocket = MakeRocket(position);
        // Speed is 20 throughout. With the default damage of 1, a target of 1 hp dies and one of 5
        // hp is left with 4. A null target means straight flight along the direction.
        rocket.Setup(Team::Player, direction, target, fakes, 20.0f, radius, damage, offset);
        return rocket;
    }

    // The scene owns the target's object and the container keeps just a raw pointer to it. A test
    // that destroys a target must therefore take it out of fakes.targets first.
    FakeTarget& AddTarget(const std::string& name, engine::Vector3 position, float hp,
                          Team team = Team::Enemies) {
        engine::GameObject& object = scene.CreateRoot(name);
        object.GetTransform().SetPosition(position);
        auto& target = object.AddComponent<FakeTarget>(team, hp);
        fakes.targets.push_back(&target);
        return target;
    }

    // Looks at scene roots alone, not their children. An explosion left free in the scene is
    // found, while an effect hanging under the rocket's effect root is not.
    std::vector<engine::GameObject*> RootsNamed(const std::string& name) const {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* root : scene.Roots()) {
            if (root->Name() == name) found.push_back(root);
        }
        return found;
    }

    Configs::EffectsConfig effects;
    // Serves both the rocket's detector and Setup, so a blast picks its targets from the list that
    // AddTarget fills.
    FakeUnitsContainer fakes;
    std::vector<HitData> hits;
};

// The default radius of 3 takes in the three enemies at distance 2 and leaves out the one at 10.
// The player's own unit is also at distance 2, so its side alone spares it.
TEST_F(RocketFixture, its_blast_hits_the_other_sides_in_its_radius_as_a_rocket_and_reports_once) {
    FakeTarget& killed = AddTarget("Killed", {2, 0, 0}, 1);
    FakeTarget& alsoKilled = AddTarget("AlsoKilled", {0, 0, 2}, 1);
    FakeTarget& hurt = AddTarget("Hurt", {-2, 0, 0}, 5);
    FakeTarget& own = AddTarget("Own", {0, 0, -2}, 5, Team::Player);
    FakeTarget& far = AddTarget("Far", {10, 0, 0}, 5);
    Rocket& rocket = Launch({0, 5, 0}, {0, -1, 0}, nullptr);
    const engine::Ref<Rocket> alive(&rocket);
    // Moved after launch, so the blast has to be centred on where the rocket is now and not on
    // where it started: from height 5 the targets would be over 5 away.
    rocket.GetTransform().SetPosition({0, 0, 0});

    rocket.Boom();
    // A second explosion must change nothing. The single report and the hurt target's 4 hp below
    // would both give a repeated blast away.
    rocket.Boom();
    ASSERT_EQ(hits.size(), 1u);
    // Three targets hit, two of them killed, at the origin: the two with 1 hp die and the one with
    // 5 hp survives.
    EXPECT_EQ(hits[0], (HitData{3, 2, {0, 0, 0}}));
    EXPECT_TRUE(killed.dead);
    EXPECT_TRUE(alsoKilled.dead);
    ASSERT_EQ(hurt.hits.size(), 1u);
    EXPECT_TRUE(hurt.hits[0].isRocket);
    EXPECT_FLOAT_EQ(hurt.hp, 4);
    EXPECT_TRUE(own.hits.empty());
    EXPECT_TRUE(far.hits.empty());
    ASSERT_EQ(RootsNamed("Explosion").size(), 1u);
    EXPECT_TRUE(NearlyEqual(RootsNamed("Explosion")[0]->GetTransform().Position(), {0, 0, 0}));
    world.Step();
    EXPECT_FALSE(alive);
}

TEST_F(RocketFixture, a_target_that_throws_is_logged_and_the_others_are_still_hit_and_reported) {
    FakeTarget& first = AddTarget("First", {1, 0, 0}, 5);
    // This target throws when hit. It sits between two healthy ones in the list, so the last one
    // is reached only if the blast carries on after the exception.
    AddTarget("Failing", {-1, 0, 0}, 5).failure = "cracked";
    FakeTarget& last = AddTarget("Last", {0, 0, 1}, 5);
    engine::LogCapture log;
    Rocket& rocket = Launch({0, 0, 0}, {0, 0, 1}, nullptr);

    rocket.Boom();
    ASSERT_EQ(hits.size(), 1u);
    // The throwing target still counts, which makes three and not two.
    EXPECT_EQ(hits[0].NumberOfTargets, 3);
    EXPECT_EQ(first.hits.size(), 1u);
    EXPECT_EQ(last.hits.size(), 1u);
    int lines = 0;
    for (const std::string& line : log.Lines())
        lines += line.find("Something wrong with rocket") != std::string::npos;
    EXPECT_EQ(lines, 1) << ::testing::PrintToString(log.Lines());
}

// The offset shifts the aim point and not the target: a target at x 0 with offset 3 is aimed at as
// x 3.
TEST_F(RocketFixture, it_homes_on_its_target_plus_the_offset_then_flies_straight_once_the_target_dies) {
    FakeTarget& target = AddTarget("Target", {0, 10, 40}, 5);
    Rocket& rocket = Launch({0, 10, 0}, {0, 0, 1}, &target, {3, 0, 0});
    world.Step();
    // Measured from the rocket's position after the step, since the direction changes slightly as
    // the rocket advances.
    const engine::Vector3 expected =
        (engine::Vector3{3, 10, 40} - rocket.GetTransform().Position()).Normalized();
    EXPECT_TRUE(NearlyEqual(rocket.Direction(), expected, 1e-3f));
    EXPECT_TRUE(NearlyEqual(rocket.GetTransform().Forward(), expected, 1e-3f));

    // The target moves: the rocket turns after it.
    target.GetTransform().SetPosition({-20, 10, 40});
    world.Step(3);
    // The aim point is now x -17, z 40 from near the start, so the heading's x is about -17 / 43.5
    // = -0.39, or steeper as the rocket gets closer.
    EXPECT_LT(rocket.Direction().x, -0.3f);

    // 10 points against 5 hp kill the target, and the rocket must let go of it at once, before
    // another step.
    target.GetDamage({}, 10, false);
    EXPECT_TRUE(rocket.IsTargetDead());
    EXPECT_EQ(rocket.Target(), nullptr);
    const engine::Vector3 last = rocket.Direction();
    // The dead target is moved far to the other side, so a rocket still homing on it would visibly
    // turn.
    target.GetTransform().SetPosition({20, 10, 40});
    const engine::Vector3 before = rocket.GetTransform().Position();
    world.Step(10);
    EXPECT_TRUE(NearlyEqual(rocket.Direction(), last));
    const engine::Vector3 travelled = rocket.GetTransform().Position() - before;
    EXPECT_TRUE(NearlyEqual(travelled.Normalized(), last, 1e-2f));
    EXPECT_TRUE(hits.empty());
}

TEST_F(RocketFixture, a_target_destroyed_without_dying_leaves_the_rocket_flying_straight) {
    FakeTarget& target = AddTarget("Target", {0, 10, 40}, 5);
    // The container must not keep a pointer to the target that is destroyed below.
    fakes.targets.clear();
    Rocket& rocket = Launch({0, 10, 0}, {0, 0, 1}, &target);
    world.Step();
    // The target goes without ever reporting a death, so the rocket has to notice the lost object
    // by itself.
    engine::Destroy(target.GetGameObject());
    world.Step(3);
    EXPECT_TRUE(rocket.IsTargetDead());
    EXPECT_TRUE(NearlyEqual(rocket.Direction(), {0, 0, 1}, 1e-3f));
}

// The path from height 5 to a point 5 ahead is about 7.1 long, roughly 0.35 s at speed 20. The
// blast radius is 1, so the kill also shows that the rocket came down close to its target.
TEST_F(RocketFixture, homing_on_a_target_at_height_zero_it_explodes_on_reaching_the_ground) {
    FakeTarget& target = AddTarget("Target", {0, 0, 5}, 1);
    Rocket& rocket = Launch({0, 5, 0}, {0, 0, 1}, &target, {}, 1.0f);
    const engine::Ref<Rocket> alive(&rocket);
    // The frame limit keeps a rocket that never explodes from hanging the test, and the Ref ends
    // the loop once the rocket is gone.
    for (int frame = 0; frame < 120 && alive; ++frame) world.Step();
    EXPECT_FALSE(alive);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_LE(hits[0].point.y, 0.0f);
    EXPECT_EQ(hits[0].NumberOfKilled, 1);
}

TEST_F(RocketFixture, with_no_target_it_flies_straight_along_its_direction) {
    Rocket& rocket = Launch({0, 10, 0}, {1, 0, 0}, nullptr);
    EXPECT_TRUE(rocket.IsTargetDead());
    world.Step(30);
    EXPECT_GT(rocket.GetTransform().Position().x, 5.0f);
    EXPECT_NEAR(rocket.GetTransform().Position().y, 10.0f, 1e-3f);
}

// The team matters just when isBuilding is set. A plain box is placed without one, so Neutral in
// those rows has no effect.
struct ContactCase {
    const char* name;
    bool onBuildingLayer;
    bool isBuilding;
    Team team;
    bool explodes;
};

class RocketContacts : public RocketFixture, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(RocketContacts, building_layer_colliders_stop_it_only_as_buildings_of_another_side) {
    const ContactCase& c = GetParam();
    engine::GameObject* object = nullptr;
    if (c.isBuilding) {
        object = &AddBuilding("Touched", c.team, {0, 10, 3}).GetGameObject();
    } else {
        object = &PlaceBox(scene, "Touched", {0, 10, 3});
    }
    if (c.onBuildingLayer) object->SetLayer(rocketBuildingLayer);
    Register();
    Rocket& rocket = Launch({0, 10, 0}, {0, 0, 1}, nullptr);
    // The contact is delivered by hand, so the outcome depends on the rocket's rule for colliders
    // and not on the physics finding the overlap.
    rocket.OnTriggerEnter(*object->GetComponent<engine::Collider>());
    EXPECT_EQ(hits.size(), c.explodes ? 1u : 0u);
    EXPECT_EQ(rocket.IsDead(), c.explodes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RocketContacts,
    ::testing::Values(ContactCase{"own_building_passes", true, true, Team::Player, false},
                      ContactCase{"enemy_building_explodes", true, true, Team::Enemies, true},
                      ContactCase{"building_layer_without_building_passes", true, false, Team::Neutral,
                                  false},
                      ContactCase{"plain_collider_explodes", false, false, Team::Neutral, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RocketFixture, it_flies_through_the_physics_into_an_enemy_building_and_explodes_once) {
    BuildingController& building = AddBuilding("Enemy", Team::Enemies, {0, 10, 12});
    building.GetGameObject().SetLayer(rocketBuildingLayer);
    Register();
    Rocket& rocket = MakeRocket({0, 10, 0});
    // The real registry replaces the fake container here, so that the blast can find and damage
    // the registered building.
    rocket.Setup(Team::Player, {0, 0, 1}, nullptr, *registry, 20.0f, 2.0f, 7.0f, {});
    const engine::Ref<Rocket> alive(&rocket);
    for (int frame = 0; frame < 120 && alive; ++frame) world.Step();
    EXPECT_FALSE(alive);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].NumberOfTargets, 1);
    // One hit of 7 from a full 100. A second explosion would leave 86.
    EXPECT_FLOAT_EQ(building.health, 93);
}

TEST_F(RocketFixture, its_view_lies_along_the_flight_under_the_view_root_and_the_idle_effect_rides_along) {
    Rocket& rocket = Launch({0, 10, 0}, {0, 0, 1}, nullptr);
    auto model = std::make_shared<engine::ObjectTemplate>("Model", [](engine::GameObject&) {});
    engine::TemplateHandle view;
    view.path = "templates/rockets/model.json";
    view.asset = model;
    // Also swaps the explosion effect: the Boom below must leave a Nuclear root and no Explosion
    // root.
    rocket.UpdateView(view, EffectType::NuclearExplosion);
    world.Step();

    const engine::GameObject& viewRoot = *rocket.rocketViewRoot;
    ASSERT_EQ(viewRoot.GetTransform().ChildCount(), 1u);
    const engine::Transform& made = viewRoot.GetTransform().GetChild(0);
    EXPECT_EQ(made.GetGameObject().Name(), "Model");
    EXPECT_TRUE(NearlyEqual(made.LocalEulerAngles(), {90, 0, 0}, 1e-3f));
    EXPECT_EQ(rocket.effectRoot->GetTransform().ChildCount(), 1u);

    rocket.Boom();
    EXPECT_EQ(RootsNamed("Nuclear").size(), 1u);
    EXPECT_TRUE(RootsNamed("Explosion").empty());
}

TEST_F(RocketFixture, a_delayed_start_holds_it_level_ignores_steering_then_turns_and_flies) {
    Rocket& rocket = MakeRocket({0, 0, 0});
    // Pitch and roll are there to be removed: starting with a delay levels the rocket to 0, 45, 0
    // and keeps its yaw.
    rocket.GetTransform().SetEulerAngles({30, 45, 10});
    rocket.Setup(Team::Player, {1, 0, 0});
    rocket.StartWithDelay(1.0f, 30.0f, 5.0f);
    EXPECT_FALSE(rocket.IsActive());
    EXPECT_FLOAT_EQ(rocket.Damage(), Rocket::DelayedStartDamage);
    EXPECT_FLOAT_EQ(rocket.Speed(), 30.0f);
    EXPECT_TRUE(NearlyEqual(rocket.GetTransform().EulerAngles(), {0, 45, 0}, 1e-2f));

    // Steering during the hold must be dropped and not stored, so the direction is still +x after
    // the wait.
    rocket.UpdateVelocityDirection({0, 0, 1});
    // Held at height 0: no height test, no movement.
    world.Step(66);
    EXPECT_FALSE(rocket.IsDead());
    EXPECT_FALSE(rocket.IsActive());
    EXPECT_TRUE(NearlyEqual(rocket.GetTransform().Position(), {0, 0, 0}, 1e-3f));
    EXPECT_TRUE(NearlyEqual(rocket.Direction(), {1, 0, 0}));

    // Lifted off height 0 before it starts to fly, because a rocket in flight explodes on reaching
    // the ground.
    rocket.GetTransform().SetPosition({0, 5, 0});
    // 1 s held, 0.2 s turning, 0.3 s more: then it flies.
    world.Step(30);
    EXPECT_TRUE(rocket.IsActive());
    EXPECT_TRUE(NearlyEqual(rocket.GetTransform().Forward(), {1, 0, 0}, 1e-2f));
    rocket.UpdateVelocityDirection({0, 1, 0});
    world.Step(5);
    EXPECT_GT(rocket.GetTransform().Position().y, 1.0f);
}

}  // namespace
}  // namespace Game::Scripts::Drone::RocketTesting
