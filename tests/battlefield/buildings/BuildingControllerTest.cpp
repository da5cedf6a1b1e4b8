/*
 * Checks how a building takes damage, sheds parts and dies, and which arrows and bars it gets. The
 * tests start from Build(), whose world.Step() has already run Start, and the damage tests then
 * call GetDamage and read the results straight away. A further world.Step() comes where physics
 * must move a part or a killed object must really go. The expected numbers rest on the fixture's
 * layout: root at (5, 0, 0), part i at x = i + 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle-ui/arrows/QuestPointer.h"
#include "battle-ui/bars/HPBar.h"
#include "engine/physics/Rigidbody.h"
#include "tests/battlefield/buildings/BuildingFixture.h"

namespace Game::Scripts::Building::Testing {
namespace {

// One hit on a fresh building. The damage has to stay below the health, because the test expects
// the building to survive; knockedOff is how many of the parts must come loose.
struct PartsCase {
    const char* name;
    float health;
    int parts;
    float damage;
    int knockedOff;
};

class BuildingParts : public BuildingFixture, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(BuildingParts, a_hit_that_leaves_it_standing_sheds_parts_left_over_health_left_rounded_up) {
    const PartsCase& c = GetParam();
    BuiltBuilding built = Build(Team::Enemies, c.health, c.parts);
    built.controller->GetDamage({0.0f, 0.0f, 0.0f}, c.damage, false);

    EXPECT_FALSE(built.controller->IsDead());
    EXPECT_EQ(KnockedOff(built), c.knockedOff);
    // PartsLeft() must drop by exactly the parts that got a moving body, so the separator's own
    // count and the bodies in the scene are checked against each other.
    EXPECT_EQ(built.separator->PartsLeft(), static_cast<std::size_t>(c.parts - c.knockedOff));
    // Every part shows, and the broken mesh replaces the intact one.
    for (engine::Collider* part : built.parts) EXPECT_TRUE(part->GetGameObject().ActiveSelf());
    EXPECT_FALSE(built.separator->mainMesh->Enabled());
    EXPECT_TRUE(built.separator->brokenMesh->Enabled());
}

// The count is parts / health left, rounded up and capped by the parts there are: 20 / 5 = 4; 20 /
// 9 = 2.2, so 3; 3 / 0.5 = 6, but there are 3 to shed; 0 / 9 = 0, where the meshes must still
// swap.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingParts,
                         ::testing::Values(PartsCase{"half_health", 10, 20, 5, 4},
                                           PartsCase{"a_point_off", 10, 20, 1, 3},
                                           PartsCase{"health_below_one_sheds_all", 10, 3, 9.5f, 3},
                                           PartsCase{"no_parts_only_swaps_meshes", 10, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildingFixture, the_parts_nearest_the_impact_go_first_and_fly_off) {
    // Health 4 and 4 parts: each hit sheds one, then more as the health falls.
    BuiltBuilding built = Build(Team::Enemies, 4, 4);
    built.controller->GetDamage({3.0f, 0.0f, 0.0f}, 0.5f,
                                false);  // 4 / 3.5 -> 2: parts at 3 and 2 (ties: 2 before 4)
    // Asserted rather than expected, since the lines below rely on which two parts went: index 2
    // stands at x = 3, on the impact, while indices 1 and 3 are both 1 m away and the lower index
    // wins.
    ASSERT_EQ(KnockedOff(built), 2);
    const auto* nearest = built.parts[2]->GetGameObject().GetComponent<engine::Rigidbody>();
    const auto* tied = built.parts[1]->GetGameObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(nearest, nullptr);
    ASSERT_NE(tied, nullptr);
    // Parts are built without a Rigidbody, so a null here means the loser of the tie was left
    // untouched.
    EXPECT_EQ(built.parts[3]->GetGameObject().GetComponent<engine::Rigidbody>(), nullptr);
    // The push is (up x 2 + r) x 3 with r in the unit ball: upwards, at most 9 m/s.
    world.Step();
    // With r at most 1 long, the upward speed starts at 3 m/s or more, (2 - 1) x 3, so one step of
    // gravity cannot turn it downwards; the top speed is (2 + 1) x 3 = 9.
    EXPECT_GT(nearest->Velocity().y, 0.0f);
    EXPECT_LE(nearest->Velocity().Magnitude(), 9.0f + 1e-3f);
}

// Health 10 minus damage 10 leaves exactly 0, which must count as dead. The callbacks write to one
// list, so the comparison checks their order as well as their number.
TEST_F(BuildingFixture, a_hit_to_exactly_zero_dies_in_order_and_separates_nothing) {
    BuiltBuilding built = Build(Team::Enemies, 10, 5);
    std::vector<std::string> heard;
    built.controller->OnDamage().Subscribe(*built.controller, [&](float left) {
        heard.push_back("damage " + std::to_string(static_cast<int>(left)));
    });
    bool deathBagHeld = false;
    // Whatever is put in the death bag must be released after the death subscribers have run,
    // which the last entry of the list shows.
    built.controller->DeathDisposable().Add(engine::MakeDisposable([&] { heard.push_back("bag released"); }));
    built.controller->OnDeath().Subscribe(*built.controller, [&] {
        // By now: dead flag, destroyed version out and standing where it stood, explosion sound.
        heard.push_back("death");
        deathBagHeld = true;
        EXPECT_TRUE(built.controller->IsDead());
        EXPECT_TRUE(built.destroyed->ActiveInHierarchy());
        EXPECT_EQ(built.destroyed->Parent(), nullptr);
        // The wreck's local offset (0, 0, 3) under the root at (5, 0, 0) gives (5, 0, 3), and it
        // must keep that world position after losing its parent.
        EXPECT_EQ(built.destroyed->GetTransform().Position(), (engine::Vector3{5.0f, 0.0f, 3.0f}));
        // Inside the lambda a failed ASSERT returns from the lambda alone; it keeps the indexing
        // below from reading an empty list.
        ASSERT_EQ(services.sound.played.size(), 1u);
        EXPECT_EQ(services.sound.played[0].name, "Building explosion");
        EXPECT_EQ(services.sound.played[0].point, kBuildingPosition);
    });
    int objectDestroyed = 0;
    // Subscribed with the destroyed version, which outlives the root, whereas the controller goes
    // with it.
    built.controller->OnObjectDestroy().Subscribe(*built.destroyed, [&] { ++objectDestroyed; });

    built.controller->GetDamage({}, 10, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"damage 0", "death", "bag released"}));
    EXPECT_TRUE(deathBagHeld);
    EXPECT_EQ(KnockedOff(built), 0);
    EXPECT_TRUE(built.separator->mainMesh->Enabled());

    // A later hit in the same frame is ignored: the dead flag is set before the object goes.
    built.controller->GetDamage({}, 5, false);
    EXPECT_EQ(heard.size(), 3u);
    // Death marks the root for removal, but the object stays until the step, so the controller
    // could still be called above. After the step the Ref reads false, and the detached wreck is
    // still there.
    EXPECT_TRUE(built.root);
    world.Step();
    EXPECT_FALSE(built.root);
    EXPECT_EQ(objectDestroyed, 1);
    EXPECT_TRUE(built.destroyed);
}

TEST_F(BuildingFixture, each_side_gets_its_arrow_and_bar_and_a_player_building_loses_its_camera_detector) {
    // A neutral building gets a bar but no arrow, so the pointer list stays empty until the two
    // sided buildings are added and its indices follow their build order.
    BuiltBuilding neutral = Build(Team::Neutral, 10, 0);
    EXPECT_TRUE(services.arrows->Pointers().empty());
    ASSERT_EQ(services.bars->Bars().size(), 1u);
    EXPECT_EQ(services.bars->Bars()[0]->Target(), neutral.root.Get());
    EXPECT_EQ(services.bars->Bars()[0]->GetGameObject().Name(), "building_bar");
    EXPECT_TRUE(neutral.cameraDetector);

    BuiltBuilding player = Build(Team::Player, 10, 0);
    BuiltBuilding enemy = Build(Team::Enemies, 10, 0);
    ASSERT_EQ(services.arrows->Pointers().size(), 2u);
    EXPECT_EQ(services.arrows->Pointers()[0]->GetGameObject().Name(), "defence_arrow");
    EXPECT_EQ(services.arrows->Pointers()[1]->GetGameObject().Name(), "attack_arrow");
    EXPECT_EQ(services.arrows->Pointers()[1]->Target(), enemy.root.Get());
    EXPECT_EQ(services.bars->Bars().size(), 3u);
    EXPECT_FALSE(player.cameraDetector);
    EXPECT_TRUE(enemy.cameraDetector);
    EXPECT_TRUE(enemy.controller->IsMissionTarget());
}

TEST_F(BuildingFixture, its_bar_follows_the_hits_and_goes_with_it_while_its_arrow_goes_at_its_death) {
    BuiltBuilding enemy = Build(Team::Enemies, 200, 0);
    // Both are kept as Refs before the hits, since the bar list is emptied at death; the Refs can
    // then show that the objects themselves are gone.
    const engine::Ref<UI::HPBar> bar = services.bars->Bars().at(0);
    const engine::Ref<UI::QuestPointer> arrow = services.arrows->Pointers().at(0);
    enemy.controller->GetDamage({}, 150, false);
    // 200 - 150 leaves 50, and 50 / 200 = 0.25 of the bar.
    EXPECT_FLOAT_EQ(bar->hp->FillAmount(), 0.25f);
    enemy.controller->GetDamage({}, 50, false);
    // The second hit brings the health to 0. The bar leaves the list at once, while the bar and
    // arrow objects are gone after the next step.
    EXPECT_TRUE(services.bars->Bars().empty());
    world.Step();
    EXPECT_FALSE(bar);
    EXPECT_FALSE(arrow);
}

}  // namespace
}  // namespace Game::Scripts::Building::Testing
