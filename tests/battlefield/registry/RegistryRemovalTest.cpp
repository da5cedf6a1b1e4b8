#include <memory>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/LogCapture.h"
#include "tests/battlefield/registry/RegistryFixture.h"

namespace Game::Scripts::Infrastructure::Testing {
namespace {

class RegistryRemoval : public RegistryFixture {
protected:
    // Journals every list change with the counts a wave would see at that moment.
    void RecordListChanges() {
        listening.Add(registry->OnListChange().Subscribe([this] {
            changes.push_back("enemies=" + std::to_string(registry->NumberOfEnemies()) +
                              " allies=" + std::to_string(registry->NumberOfAllies()));
        }));
    }

    std::vector<std::string> changes;
    engine::CompositeDisposable listening;
};

TEST_F(RegistryRemoval, a_dying_building_or_prop_leaves_the_lists_then_the_change_is_announced_once) {
    BuildingController& doomed = AddBuilding("Doomed", Team::Enemies, {1, 0, 0});
    AddBuilding("Other", Team::Enemies, {3, 0, 0});
    AddBuilding("Ally", Team::Player, {5, 0, 0});
    ExplodingObject& tank = AddProp("Tank", {0, 0, 1});
    Register();
    RecordListChanges();
    // Registering announces nothing.
    EXPECT_TRUE(changes.empty());

    doomed.GetDamage({}, 100, false);
    EXPECT_EQ(changes, std::vector<std::string>{"enemies=1 allies=1"});
    // Already dead: the hit is ignored and nothing is announced again.
    doomed.GetDamage({}, 100, false);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(NameOf(registry->NearestTarget(Team::Enemies, {})), "Other");

    // A prop explodes on the hit that takes its last point.
    tank.GetDamage({}, 1, false);
    EXPECT_EQ(changes.size(), 1u);
    tank.GetDamage({}, 1, false);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(NamesOf(registry->CurrentDamageTarget(Team::Enemies, {}, 100)),
              std::vector<std::string>{"Ally"});

    // Once their objects are gone the queries still answer: the dead left the list.
    const engine::Ref<BuildingController> doomedHandle(doomed);
    const engine::Ref<ExplodingObject> tankHandle(tank);
    world.Step();
    EXPECT_FALSE(doomedHandle || tankHandle);
    EXPECT_EQ(NameOf(registry->NearestTarget(Team::Enemies, {})), "Other");
    EXPECT_EQ(registry->NearestTargetDistance(Team::Enemies, {}), 3.0f);
    // Buildings and props count no kills.
    EXPECT_EQ(registry->Counters(), (LevelUnitsContainer::DestroyedCounter{0, 0, 0}));
}

TEST_F(RegistryRemoval, the_death_subscription_lives_in_the_objects_death_bag) {
    BuildingController& building = AddBuilding("Building", Team::Enemies, {1, 0, 0});
    Register();
    RecordListChanges();
    ASSERT_EQ(building.DeathDisposable().Count(), 1u);
    building.DeathDisposable().Dispose();
    building.GetDamage({}, 1000, false);
    EXPECT_TRUE(changes.empty());
}

TEST_F(RegistryRemoval, an_object_that_dies_after_the_registry_is_gone_calls_into_nothing) {
    BuildingController& building = AddBuilding("Building", Team::Enemies, {1, 0, 0});
    ExplodingObject& tank = AddProp("Tank", {0, 0, 1});
    Register();
    registry.reset();
    building.GetDamage({}, 1000, false);
    tank.GetDamage({}, 1000, false);
    EXPECT_TRUE(building.IsDead() && tank.IsDead());
}

TEST_F(RegistryRemoval, the_first_win_hands_the_live_counters_over_and_they_outlive_the_registry) {
    Register();
    ASSERT_EQ(winScreen.DestroyUnitsData(), nullptr);
    events.OnGameEnd().Execute(true);
    ASSERT_NE(winScreen.DestroyUnitsData(), nullptr);
    // The array itself, not a copy.
    EXPECT_EQ(winScreen.DestroyUnitsData().get(), &registry->Counters());

    // The environment scene goes; the screen still reads its counters.
    registry.reset();
    EXPECT_EQ(*winScreen.DestroyUnitsData(), (LevelUnitsContainer::DestroyedCounter{0, 0, 0}));
}

TEST_F(RegistryRemoval, a_loss_first_never_hands_the_counters_over_even_if_a_win_follows) {
    Register();
    events.OnGameEnd().Execute(false);
    events.OnGameEnd().Execute(true);
    EXPECT_EQ(winScreen.DestroyUnitsData(), nullptr);
}

TEST_F(RegistryRemoval, a_win_with_the_win_screen_gone_is_reported) {
    engine::LogCapture log;
    Register();
    engine::Destroy(winScreen.GetGameObject());
    world.Step();
    events.OnGameEnd().Execute(true);
    EXPECT_TRUE(log.Contains("the win screen is gone")) << ::testing::PrintToString(log.Lines());
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::Testing
