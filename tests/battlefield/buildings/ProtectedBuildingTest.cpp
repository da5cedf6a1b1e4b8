/*
 * Tests that losing a protected building loses the level, and that the end of a battle is raised
 * once. Protect() ties an end-condition script to a built building, and ListenToEnds() records
 * each OnGameEnd result so the tests can compare the whole sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battlefield/buildings/BuildingLevelEndConditionScript.h"
#include "tests/battlefield/buildings/BuildingFixture.h"

namespace Game::Scripts::Building::Testing {
namespace {

class ProtectedBuilding : public BuildingFixture {
protected:
    // The building must be assigned before the step, because that step starts the script, which
    // needs it.
    BuildingController& Protect(BuiltBuilding& built) {
        engine::GameObject& object = scene.CreateRoot("Protector");
        auto& script = AddInjected<BuildingLevelEndConditionScript>(object, events);
        script.buildingController = built.controller;
        world.Step();
        return *built.controller;
    }

    // From now on, every OnGameEnd lands in `ends`.
    void ListenToEnds() {
        events.OnGameEnd().Subscribe(scene.CreateRoot("Listener"), [this](bool won) { ends.push_back(won); });
    }

    std::vector<bool> ends;
};

TEST_F(ProtectedBuilding, its_death_loses_the_level_once_and_wreck_blasts_spare_it) {
    BuiltBuilding first = Build(Team::Player, 10, 0);
    BuiltBuilding second = Build(Team::Player, 10, 0);
    BuildingController& building = Protect(first);
    Protect(second);
    ListenToEnds();
    EXPECT_TRUE(building.IsIgnoreVehicleExplosion());

    building.GetDamage({}, 4, false);
    EXPECT_TRUE(ends.empty());
    // 10 - 4 - 6 = 0, so this hit kills; the next one strikes a building that is already dead and
    // must not raise the end again.
    building.GetDamage({}, 6, false);
    building.GetDamage({}, 6, false);
    // A second protected building dying in the same battle raises nothing more.
    second.controller->GetDamage({}, 10, false);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
}

TEST_F(ProtectedBuilding, a_death_after_the_battle_was_won_raises_nothing) {
    BuiltBuilding built = Build(Team::Player, 10, 0);
    BuildingController& building = Protect(built);
    ListenToEnds();
    // The win raised here is recorded as well, so a list holding a single true shows that the
    // later death added no loss.
    events.OnGameEnd().Execute(true);
    building.GetDamage({}, 10, false);
    EXPECT_EQ(ends, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace Game::Scripts::Building::Testing
