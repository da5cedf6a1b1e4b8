/*
 * Tests a prop that explodes when its hit points run out and damages the buildings around it.
 * AddTank() makes the prop with a recognisable blast effect, and the tests add their props and
 * buildings before calling Register(), since the blast finds its targets through the registry. The
 * hit, the death event and the blast take place within one GetDamage call, so the results are
 * checked without stepping the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battlefield/units/UnitDetector.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/visual/ParticleSystem.h"
#include "tests/battlefield/registry/RegistryFixture.h"

namespace Game::Scripts::Infrastructure::Testing {
namespace {

class ExplodingProp : public RegistryFixture {
protected:
    // A prop whose blast asks the level's registry.
    ExplodingObject& AddTank(const std::string& name, engine::Vector3 position) {
        engine::GameObject& object = scene.CreateRoot(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.0f, 1.0f});
        // The prop gets the registry here, so the registry must exist before the first prop is
        // added.
        auto& tank = services.AddProp(object, *registry);
        tank.explodingEffect.path = "templates/effects/tank.json";
        // The template is made in code under the name TankBlast, which is what Effects() looks for
        // among the scene's roots.
        tank.explodingEffect.asset = std::make_shared<engine::ObjectTemplate>(
            "TankBlast", [](engine::GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
        props.push_back(&tank);
        return tank;
    }

    // Counts blasts spawned as scene roots; one placed under another object would not be counted.
    int Effects() const {
        int count = 0;
        for (engine::GameObject* root : scene.Roots()) count += root->Name() == "TankBlast" ? 1 : 0;
        return count;
    }
};

// explodesOnHit counts from 1, so 0 is free to mean that the prop survives.
struct HitsCase {
    const char* name;
    std::vector<float> hits;
    int explodesOnHit;  // 0: never
};

class ExplodingPropHits : public ExplodingProp, public ::testing::WithParamInterface<HitsCase> {};

TEST_P(ExplodingPropHits, it_explodes_on_the_hit_that_leaves_no_hit_points_and_never_raises_damage) {
    const HitsCase& c = GetParam();
    ExplodingObject& tank = AddTank("Tank", {0, 0, 0});
    Register();
    int damageEvents = 0;
    int deaths = 0;
    tank.OnDamage().Subscribe(tank, [&](float) { ++damageEvents; });
    tank.OnDeath().Subscribe(tank, [&] { ++deaths; });
    for (std::size_t i = 0; i < c.hits.size(); ++i) {
        tank.GetDamage({}, c.hits[i], false);
        // The index starts at 0, hence the + 1. Once the prop has exploded it must stay dead: for
        // {3, 1} with explodesOnHit 1 this is true after both hits.
        const bool exploded = c.explodesOnHit != 0 && static_cast<int>(i) + 1 >= c.explodesOnHit;
        EXPECT_EQ(tank.IsDead(), exploded) << "after hit " << i + 1;
    }
    EXPECT_EQ(damageEvents, 0);
    // A hit after the explosion must add neither a second death nor a second effect, so both
    // counts stop at 1.
    EXPECT_EQ(deaths, c.explodesOnHit != 0 ? 1 : 0);
    EXPECT_EQ(Effects(), c.explodesOnHit != 0 ? 1 : 0);
    if (c.explodesOnHit != 0) {
        ASSERT_EQ(services.sound.played.size(), 1u);
        EXPECT_EQ(services.sound.played[0].name, "Gas tank expose muchinegun");
    }
}

// A prop has 2 hit points: 1 + 1 uses them up on the second hit, 2 and 3 on the first, and 0.5 + 1
// = 1.5 leaves it standing.
INSTANTIATE_TEST_SUITE_P(Cases, ExplodingPropHits,
                         ::testing::Values(HitsCase{"two_hits_of_one", {1, 1}, 2},
                                           HitsCase{"one_hit_of_two", {2}, 1},
                                           HitsCase{"a_hit_after_exploding_is_ignored", {3, 1}, 1},
                                           HitsCase{"short_of_two", {0.5f, 1}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExplodingProp, its_blast_follows_its_death_and_hits_both_sides_within_ten_metres_bounds_included) {
    ExplodingObject& tank = AddTank("Tank", {0, 0, 0});
    // Boxes 2 m a side: the near face of one at x = 11 is exactly 10 m from the detector.
    BuildingController& edge = AddBuilding("Edge", Team::Enemies, {11, 0, 0});
    BuildingController& ally = AddBuilding("Ally", Team::Player, {0, 0, 5});
    // Its near face is at 11.01 - 1 = 10.01 m, just outside the radius of 10, while the edge
    // building's face at 10 m still counts.
    BuildingController& beyond = AddBuilding("Beyond", Team::Enemies, {-11.01f, 0, 0});
    ExplodingObject& neighbour = AddTank("Neighbour", {3, 0, 0});
    Register();
    // Set to a round 100 so that the blast's 25 points show up as 75.
    for (BuildingController* building : {&edge, &ally, &beyond}) building->health = 100;

    ASSERT_NE(tank.Detector(), nullptr);
    EXPECT_EQ(tank.Detector()->GetGameObject().Name(), "Detector");
    EXPECT_FLOAT_EQ(tank.Detector()->Radius(), 10.0f);
    // Starts at 0, so reading 100 afterwards proves both that the death handler ran and that the
    // blast had not yet struck.
    float edgeHealthAtDeath = 0;
    tank.OnDeath().Subscribe(tank, [&] { edgeHealthAtDeath = edge.health; });

    tank.GetDamage({}, 2, false);
    EXPECT_FLOAT_EQ(edgeHealthAtDeath, 100);
    EXPECT_FLOAT_EQ(edge.health, 75);
    EXPECT_FLOAT_EQ(ally.health, 75);
    EXPECT_FLOAT_EQ(beyond.health, 100);
    // Props are neutral: no chain.
    EXPECT_FALSE(neighbour.IsDead());
    // The neighbour is well inside the radius at 3 m, so its full 2 hit points show that it was
    // passed over, not missed.
    EXPECT_FLOAT_EQ(neighbour.HP(), 2);
}

// A throwing subscriber must not escape from GetDamage: the blast stops there, the message goes to
// the log and the prop is still dead. The targets are in the same order by distance and by being
// added.
TEST_F(ExplodingProp, the_first_failing_target_ends_the_blast_with_its_message) {
    ExplodingObject& tank = AddTank("Tank", {0, 0, 0});
    BuildingController& first = AddBuilding("First", Team::Enemies, {4, 0, 0});
    BuildingController& failing = AddBuilding("Failing", Team::Enemies, {5, 0, 0});
    BuildingController& last = AddBuilding("Last", Team::Enemies, {6, 0, 0});
    Register();
    failing.OnDamage().Subscribe(failing, [](float) { throw std::runtime_error("the wall gave way"); });
    // Created before the hit, so that it is listening when the message is logged.
    engine::LogCapture log;

    tank.GetDamage({}, 2, false);
    EXPECT_FLOAT_EQ(first.health, 75);
    // The failing building has lost its 25 points too, because health is lowered before the damage
    // event is raised; the one after it is never reached.
    EXPECT_FLOAT_EQ(failing.health, 75);
    EXPECT_FLOAT_EQ(last.health, 100);
    EXPECT_TRUE(log.Contains("the wall gave way")) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(tank.IsDead());
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::Testing
