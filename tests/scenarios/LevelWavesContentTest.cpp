#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/soldiers/places/PatrolPlace.h"
#include "battlefield/soldiers/places/WorkingPlace.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/waves/Wave.h"
#include "battlefield/waves/WavesController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSystem.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/scenes/ISceneController.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Scripts::Units::Team;
using Scripts::Units::UnitController;

template <class T>
std::vector<T*> InLevel(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.Roots()) {
        for (T* each : root->GetComponentsInChildren<T>(true)) found.push_back(each);
    }
    return found;
}

// The wave rules every shipped level keeps, read from the level as it loads (before its battle starts):
// 2 to 4 waves, each bringing its own enemy mission target and ally, sitting inactive until the wave
// starts, and every unit and soldiers' place standing on the level's navigation mesh.
class ShippedLevelWaves : public ScenarioFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ShippedLevelWaves, keep_the_wave_rules_and_stand_on_the_mesh) {
    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    const auto& config = ApplicationScope(*game).Resolve<Configs::SceneConfig>();
    const std::string environment = config.environmentLevels.at(GetParam()).sceneName;
    SCOPED_TRACE(environment);
    ApplicationScope(*game).Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle(
        config.gamePlayLevels.at(GetParam()), environment);
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    const engine::Scene& scene = *game->GetWorld().GetSceneManager().FindScene(environment);

    const auto controllers = InLevel<Scripts::Infrastructure::WavesController>(scene);
    ASSERT_EQ(controllers.size(), 1u);
    const auto& waves = controllers[0]->Waves();
    EXPECT_GE(waves.size(), 2u);
    EXPECT_LE(waves.size(), 4u);
    EXPECT_EQ(controllers[0]->CurrentIndex, -1) << "no wave before the battle starts";
    for (const auto& wave : waves) {
        ASSERT_TRUE(wave);
        SCOPED_TRACE(wave->GetGameObject().Path());
        ASSERT_FALSE(wave->activationObjects.empty());
        int enemyTargets = 0;
        int allies = 0;
        for (const auto& object : wave->activationObjects) {
            ASSERT_TRUE(object) << "a missing activation object";
            EXPECT_FALSE(object->ActiveInHierarchy()) << object->Path() << " is active before its wave";
            for (UnitController* unit : object->GetComponentsInChildren<UnitController>(true)) {
                if (unit->Team() == Team::Enemies && unit->IsMissionTarget()) ++enemyTargets;
                if (unit->Team() == Team::Player) ++allies;
            }
        }
        EXPECT_GE(enemyTargets, 1) << "a wave without an enemy mission target never ends by its enemies";
        EXPECT_GE(allies, 1) << "a wave without an ally of its own may be lost at its first change";
    }

    auto& navigation = game->GetWorld().GetServices().Require<engine::NavigationSystem>();
    const auto onMesh = [&navigation](const engine::Transform& at) {
        return navigation.SamplePosition(at.Position(), 0.5f).hit;
    };
    const auto units = InLevel<UnitController>(scene);
    EXPECT_FALSE(units.empty());
    for (UnitController* unit : units)
        EXPECT_TRUE(onMesh(unit->GetTransform())) << unit->GetGameObject().Path();
    const auto workPlaces = InLevel<Scripts::Units::WorkingPlace>(scene);
    const auto patrolPlaces = InLevel<Scripts::Units::PatrolPlace>(scene);
    EXPECT_FALSE(workPlaces.empty());
    EXPECT_FALSE(patrolPlaces.empty());
    for (auto* place : workPlaces)
        EXPECT_TRUE(onMesh(place->GetTransform())) << place->GetGameObject().Path();
    for (auto* place : patrolPlaces)
        EXPECT_TRUE(onMesh(place->GetTransform())) << place->GetGameObject().Path();
}

INSTANTIATE_TEST_SUITE_P(Every, ShippedLevelWaves, ::testing::Range<std::size_t>(0, 8));

}  // namespace
}  // namespace Game::Scenarios::Testing
