/*
 * Sends a drone bullet into walls and buildings in a test world and checks whom its blast damages,
 * what it reports, which effect it leaves and when it disappears. Fire assembles the bullet and
 * subscribes to its damage report, so the tests read the outcome from hits, HitEffects and the
 * buildings' health. Most contacts are made by calling OnTriggerEnter directly with a chosen
 * collider; one test lets the physics steps produce the contact. Buildings are added first, then
 * Register is called, then Fire.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battlefield/units/UnitDetector.h"
#include "drone/projectile/Projectile.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/visual/ParticleSystem.h"
#include "foundation/shared/BulletCustomizerAsset.h"
#include "tests/battlefield/registry/RegistryFixture.h"

namespace Game::Scripts::Infrastructure::Testing {
namespace {

using Drone::HitData;
using Drone::Projectile;

// Defined in the layer service by the fixture's constructor, ahead of any bullet, because Fire
// injects that service into the bullet.
constexpr int kBuildingLayer = 6;

// Compares by distance, so rounding in the computed positions and directions passes while a shift
// of 0.0001 or more fails.
bool NearlyEqual(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance(a, b) < 1e-4f;
}

class ProjectileFixture : public RegistryFixture {
protected:
    ProjectileFixture() { world.GetServices().GetLayers().Define(kBuildingLayer, "Building"); }

    // A player bullet at `position` flying along `direction`, blast radius `radius`, 1 point a target.
    Projectile& Fire(engine::Vector3 position, engine::Vector3 direction, float radius = 3.0f,
                     Team team = Team::Player) {
        engine::GameObject& object = scene.CreateRoot("Bullet");
        // Inactive while it is assembled: the components are added, injected and given their hit
        // effect before the object goes active below.
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        auto& body = object.AddComponent<engine::Rigidbody>();
        // Without gravity the bullet keeps the velocity from Setup. The sky test counts on it: 9.9
        // s at 100 m/s is about 990 m, above its bound of 900.
        body.SetUseGravity(false);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.05f);
        sphere.SetIsTrigger(true);
        engine::GameObject& detectorObject = object.CreateChild("Detector");
        auto& detector = detectorObject.AddComponent<Units::UnitDetector>();
        // The detector gets the registry by hand and is marked as injected, since no scope builds
        // this object.
        detector.Construct(*registry);
        detector.MarkInjected();
        object.CreateChild("Trail").AddComponent<engine::ParticleSystem>();
        auto& bullet = Building::Testing::AddInjected<Projectile>(object, world.GetServices().GetLayers());
        bullet.OnHitEffect.path = "templates/effects/hit.json";
        // The asset is supplied in memory. Its name "Hit" has to match the name HitEffects
        // searches for.
        bullet.OnHitEffect.asset = std::make_shared<engine::ObjectTemplate>(
            "Hit", [](engine::GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
        object.SetActive(true);
        bullet.Setup(team, direction, *registry, 100.0f, 1.0f, radius);
        // The listener is an object of its own, so the subscription is not tied to the bullet,
        // which is destroyed after a hit. The effects are counted inside the callback, the one
        // moment that shows whether the report came before the effect.
        bullet.OnDamage().Subscribe(scene.CreateRoot("HitListener"), [this](const HitData& hit) {
            hits.push_back(hit);
            hitEffectsAtReport = HitEffects().size();
        });
        // Placed again after activation and Setup, so the bullet stands exactly at the given
        // position; the expected hit points depend on it.
        bullet.GetTransform().SetPosition(position);
        return bullet;
    }

    // A collider to touch: a 2 m box at `position` on `layer`, with no damageable object.
    engine::Collider& Wall(engine::Vector3 position, int layer = 0) {
        engine::GameObject& object = scene.CreateRoot("Wall");
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        // Half the size is 1, so a wall at y = -1.5 has its top face at -0.5, clear of a bullet of
        // radius 0.05 at the origin. The contact then comes from the test's own call.
        box.SetSize({2.0f, 2.0f, 2.0f});
        return box;
    }

    // Looks at scene roots only, so an effect parented under another object would not be counted.
    std::vector<engine::GameObject*> HitEffects() const {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* root : scene.Roots()) {
            if (root->Name() == "Hit") found.push_back(root);
        }
        return found;
    }

    std::vector<HitData> hits;
    // Zero is also the expected value, so it means something only once hits is known to hold a
    // report.
    std::size_t hitEffectsAtReport = 0;
};

// Killed, Hurt and Own stand 2 m from the blast and Far 10 m, against a radius of 3. Own is within
// reach, so only its side can spare it.
TEST_F(ProjectileFixture, its_blast_damages_the_other_sides_within_its_radius_and_reports_the_kills_once) {
    BuildingController& killed = AddBuilding("Killed", Team::Enemies, {2, 0, 0});
    BuildingController& hurt = AddBuilding("Hurt", Team::Enemies, {-2, 0, 0});
    BuildingController& own = AddBuilding("Own", Team::Player, {0, 0, 2});
    BuildingController& far = AddBuilding("Far", Team::Enemies, {10, 0, 0});
    Register();
    killed.health = 1;
    hurt.health = 5;
    Projectile& bullet = Fire({0, 0, 0}, {0, 0, 1});
    // The Ref turns false when the bullet is destroyed, so it can still be asked after the step,
    // when the plain reference must not be used.
    const engine::Ref<Projectile> alive(&bullet);
    engine::Collider& ground = Wall({0, -1.5f, 0});

    bullet.OnTriggerEnter(ground);
    // The second contact comes while the bullet still exists and must add nothing: Hurt goes from
    // 5 to 4, not to 3.
    bullet.OnTriggerEnter(ground);
    ASSERT_EQ(hits.size(), 1u);
    // Two targets, one kill: Killed goes 1 - 1 = 0 and Hurt 5 - 1 = 4.
    EXPECT_EQ(hits[0], (HitData{2, 1, {0, 0, 0}}));
    EXPECT_FLOAT_EQ(hurt.health, 4);
    EXPECT_FLOAT_EQ(own.health, 100);
    EXPECT_FLOAT_EQ(far.health, 100);
    // OnDamage comes before the hit effect.
    EXPECT_EQ(hitEffectsAtReport, 0u);
    EXPECT_EQ(HitEffects().size(), 1u);
    // The bullet counts as dead at once, but its object is gone only after the next step.
    EXPECT_TRUE(bullet.IsDead());
    world.Step();
    EXPECT_FALSE(alive);
}

TEST_F(ProjectileFixture, a_target_that_throws_is_logged_and_counted_and_the_others_are_still_hit) {
    BuildingController& first = AddBuilding("First", Team::Enemies, {2, 0, 0});
    BuildingController& failing = AddBuilding("Failing", Team::Enemies, {-2, 0, 0});
    BuildingController& last = AddBuilding("Last", Team::Enemies, {0, 0, 2});
    Register();
    // The exception leaves a subscriber of the building's own damage event, so it passes through
    // the damage call the bullet is making. Failing still counts as a target, which gives 3 below.
    failing.OnDamage().Subscribe(failing, [](float) { throw std::runtime_error("cracked"); });
    engine::LogCapture log;
    Projectile& bullet = Fire({0, 0, 0}, {0, 0, 1});

    bullet.OnTriggerEnter(Wall({0, -1.5f, 0}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].NumberOfTargets, 3);
    EXPECT_FLOAT_EQ(first.health, 99);
    EXPECT_FLOAT_EQ(last.health, 99);
    int lines = 0;
    // A match adds true, which is 1, so the sum is the number of matching log lines.
    for (const std::string& line : log.Lines())
        lines += line.find("Something wrong with bullet") != std::string::npos;
    EXPECT_EQ(lines, 1) << ::testing::PrintToString(log.Lines());
}

// A hit without targets is still reported, with zero targets and zero kills at the bullet's
// position.
TEST_F(ProjectileFixture, bare_ground_reports_no_targets) {
    Register();
    Projectile& bullet = Fire({0, 0, 0}, {0, 0, 1});
    bullet.OnTriggerEnter(Wall({0, -1.5f, 0}));
    EXPECT_EQ(hits, (std::vector<HitData>{{0, 0, {0, 0, 0}}}));
}

// One touched collider and whether the bullet must go off on it. The team is read only when
// isBuilding is true; for a plain wall it has no effect.
struct PassCase {
    const char* name;
    bool onBuildingLayer;
    bool isBuilding;
    Team team;
    bool impact;
};

class ProjectileContacts : public ProjectileFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(ProjectileContacts, building_layer_colliders_count_only_as_buildings_of_another_side) {
    const PassCase& c = GetParam();
    engine::GameObject* object = nullptr;
    if (c.isBuilding) {
        object = &AddBuilding("Touched", c.team, {0, 0, 1.5f}).GetGameObject();
    } else {
        object = &Wall({0, 0, 1.5f}).GetGameObject();
    }
    // Set only on request. Otherwise the building keeps the layer AddBuilding gave it, and the
    // off-the-layer case depends on that being a different one.
    if (c.onBuildingLayer) object->SetLayer(kBuildingLayer);
    Register();
    Projectile& bullet = Fire({0, 0, 0}, {0, 0, 1});
    bullet.OnTriggerEnter(*object->GetComponent<engine::Collider>());
    // An impact shows in two ways, one report and a dead bullet; a pass must show neither.
    EXPECT_EQ(hits.size(), c.impact ? 1u : 0u);
    EXPECT_EQ(bullet.IsDead(), c.impact);
}

// The case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectileContacts,
    ::testing::Values(PassCase{"own_building_passes", true, true, Team::Player, false},
                      PassCase{"enemy_building_hits", true, true, Team::Enemies, true},
                      PassCase{"neutral_building_hits", true, true, Team::Neutral, true},
                      PassCase{"building_layer_without_building_passes", true, false, Team::Neutral, false},
                      PassCase{"own_building_off_the_layer_hits", false, true, Team::Player, true},
                      PassCase{"plain_collider_hits", false, false, Team::Neutral, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectileFixture, the_hit_effect_mirrors_the_bullet_through_the_closest_point_and_looks_along_it) {
    Register();
    Projectile& bullet = Fire({0, 0, 0}, {0, 0, 1});
    // The wall's near face is at z = 1: c = (0.5, 0, 1), so the effect stands at c + (c - p).
    bullet.GetTransform().SetPosition({0.5f, 0, 0});
    bullet.OnTriggerEnter(Wall({0.5f, 0, 2}));
    ASSERT_EQ(HitEffects().size(), 1u);
    const engine::Transform& effect = HitEffects()[0]->GetTransform();
    // With p = (0.5, 0, 0) and c = (0.5, 0, 1), c + (c - p) is (0.5, 0, 2), and the effect faces
    // from p towards c, along +z.
    EXPECT_TRUE(NearlyEqual(effect.Position(), {0.5f, 0, 2}));
    EXPECT_TRUE(NearlyEqual(effect.Forward(), {0, 0, 1}));
}

// Inside the collider the closest point is the bullet's own position, so c - p is zero and gives
// no direction. The effect then faces against the flight: (1, 0, 0) becomes (-1, 0, 0).
TEST_F(ProjectileFixture, a_bullet_inside_the_collider_shows_its_effect_there_looking_back_the_way_it_came) {
    Register();
    Projectile& bullet = Fire({0, 0, 0}, {1, 0, 0});
    bullet.OnTriggerEnter(Wall({0, 0, 0}));
    ASSERT_EQ(HitEffects().size(), 1u);
    const engine::Transform& effect = HitEffects()[0]->GetTransform();
    EXPECT_TRUE(NearlyEqual(effect.Position(), {0, 0, 0}));
    EXPECT_TRUE(NearlyEqual(effect.Forward(), {-1, 0, 0}));
}

TEST_F(ProjectileFixture, it_flies_at_its_speed_into_a_wall_through_the_physics_and_hits_once) {
    BuildingController& target = AddBuilding("Target", Team::Enemies, {0, 0, 20});
    Register();
    Projectile& bullet = Fire({0, 0, 0}, {0, 0, 1}, 1.5f);
    const engine::Ref<Projectile> alive(&bullet);
    // At 100 m/s and 60 frames a second the bullet covers about 1.67 m a frame, so 20 m take about
    // 12 frames. The limit of 60 only ends the loop if it never hits.
    for (int frame = 0; frame < 60 && alive; ++frame) world.Step();
    EXPECT_FALSE(alive);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].NumberOfTargets, 1);
    EXPECT_FLOAT_EQ(target.health, 99);
}

TEST_F(ProjectileFixture, a_bullet_into_the_sky_is_gone_after_its_lifetime) {
    Register();
    Projectile& bullet = Fire({0, 0, 0}, {0, 1, 0});
    const engine::Ref<Projectile> alive(&bullet);
    // The two steps bracket the lifetime: 594 frames are 9.9 s, and 12 more make 10.1 s.
    world.Step(static_cast<int>(9.9f * 60));
    EXPECT_TRUE(alive);
    EXPECT_GT(bullet.GetTransform().Position().y, 900.0f);
    world.Step(12);
    EXPECT_FALSE(alive);
    // Running out of time is not a hit, so nothing is reported.
    EXPECT_TRUE(hits.empty());
}

TEST_F(ProjectileFixture, a_gun_look_scales_and_tints_the_trail) {
    Register();
    Projectile& bullet = Fire({0, 0, 0}, {0, 0, 1});
    Drone::BulletCustomizerAsset look;
    look.Color = engine::Color{1, 0, 0, 1};
    look.scale = {2, 2, 2};
    bullet.CustomizeBullet(look);
    // Fire puts the bullet's particle system on the Trail child, so the search through the
    // children finds the trail.
    const auto* trail = bullet.GetGameObject().GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->StartColor(), look.Color);
    EXPECT_EQ(trail->GetTransform().LocalScale(), look.scale);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::Testing
