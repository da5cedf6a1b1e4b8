#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle-ui/waves/WaveCellsController.h"
#include "battlefield/waves/WavesController.h"
#include "foundation/installers/EnvironmentSceneInstaller.h"
#include "tests/battlefield/registry/RegistryFixture.h"
#include "tests/battlefield/units/UnitFixture.h"

namespace Game::Scripts::Infrastructure::Testing {
namespace {

using Units::Testing::InstallerOf;
using Units::Testing::Soldier;

// A level's environment scene loaded beside the units' start scene: its context runs a stand-in for
// the application's bindings (scene flow, win screen, level bus), then the environment installer.
class EnvironmentScope : public Units::Testing::UnitFixture {
protected:
    EnvironmentScope() {
        source->Add("Env", [this](engine::Scene& scene, engine::World&) { FillEnvironment(scene); });
        world.GetSceneManager().LoadSceneAsync("Env");
        EXPECT_TRUE(StepUntil([this] { return Environment() != nullptr; }, 30));
    }

    engine::Scene* Environment() { return world.GetSceneManager().FindScene("Env"); }
    ILevelUnitsContainer& Registry() {
        return container.SceneScope(*Environment())->Resolve<ILevelUnitsContainer>();
    }

    // In hierarchy order: a building under a parent that is off, a building, a soldier, a prop, a soldier.
    void FillEnvironment(engine::Scene& scene) {
        laterWave = &scene.CreateRoot("LaterWave");
        laterWave->SetActive(false);
        PlaceBox(scene, "Bunker", {-10, 0, 0}, laterWave).AddComponent<BuildingController>().team =
            Team::Enemies;
        PlaceBox(scene, "Tower", {10, 0, 0}).AddComponent<BuildingController>().team = Team::Enemies;
        AddSoldier(scene, "Rifleman", {0, 0, 5});
        PlaceBox(scene, "Barrel", {0, 0, -5}).AddComponent<Building::ExplodingObject>();
        AddSoldier(scene, "Sniper", {5, 0, 5});

        UI::WinScreen* winScreen = winParts.winScreen;
        // The environment scope binds the level's waves; these have none and never start, and the wave
        // strip they would mark is never woken.
        engine::GameObject& strip = world.GetSceneManager().StartScene().CreateRoot("WaveStrip");
        strip.SetActive(false);
        auto* waveStrip = &strip.AddComponent<UI::WaveCellsController>();
        engine::GameObject& waves = scene.CreateRoot("Waves");
        waves.SetActive(false);
        waves.AddComponent<WavesController>();
        engine::GameObject& context = scene.CreateRoot("Context");
        auto& application = context.AddComponent<InstallerOf>(
            [this, winScreen, waveStrip](engine::di::ScopeBuilder& builder) {
                builder.BindInstance<ISceneController>(sceneController);
                builder.BindInstance(*winScreen);
                builder.BindInstance(*waveStrip);
                builder.BindInstance(events);
                builder.BindInstance(*services.arrows);
                builder.BindInstance(*services.bars);
                builder.BindInstance<ISoundController>(services.sound);
            });
        auto& environment = context.AddComponent<Installers::EnvironmentSceneInstaller>();
        auto& sceneContext = context.AddComponent<engine::di::SceneContext>();
        sceneContext.AddInstaller(application);
        sceneContext.AddInstaller(environment);
    }

    void AddSoldier(engine::Scene& scene, const std::string& name, engine::Vector3 position) {
        soldiers.emplace_back();
        Soldier& soldier = soldiers.back();
        std::unique_ptr<engine::GameObject> tree = SoldierTemplate(soldier).Build(world.GetServices());
        tree->SetName(name);
        tree->GetTransform().SetPosition(position);
        soldier.root = &scene.AddRoot(std::move(tree));
        soldier.body->CameraDetector(soldier.cameraDetector.Get());
        soldier.body->Team(Team::Enemies);
    }

    DefenceFlagSceneController sceneController;
    LevelEvents events;
    // What the application scope hands the buildings and props.
    Building::Testing::BattleServices services{world.GetSceneManager().StartScene(), events};
    // Built in the start scene, already injected, so the environment's context does not inject it again.
    Building::Testing::WinScreenParts winParts{world.GetSceneManager().StartScene(), events, sceneController};
    engine::GameObject* laterWave = nullptr;
    std::vector<Soldier> soldiers;
};

TEST_F(EnvironmentScope, binds_the_lists_and_a_registry_that_registers_units_then_props_then_buildings) {
    ASSERT_NE(Environment(), nullptr) << ::testing::PrintToString(log.Lines());
    ILevelUnitsContainer& registry = Registry();
    // The soldiers' scopes give the level's registry, not the stand-in above it.
    for (const Soldier& soldier : soldiers) {
        auto* context = soldier.root->GetComponent<engine::di::GameObjectContext>();
        ASSERT_TRUE(context && context->GetScope());
        EXPECT_EQ(&context->GetScope()->Resolve<ILevelUnitsContainer>(), &registry);
    }

    // The sides are taken at start.
    world.Step();
    using Names = std::vector<std::string>;
    EXPECT_EQ(NamesOf(registry.CurrentDamageTarget(Team::Player, {}, 100)),
              (Names{"Rifleman", "Sniper", "Barrel", "Tower"}));
    // The building that was off was listed all along, in its hierarchy place.
    laterWave->SetActive(true);
    world.Step();
    EXPECT_EQ(NamesOf(registry.CurrentDamageTarget(Team::Player, {}, 100)),
              (Names{"Rifleman", "Sniper", "Barrel", "Bunker", "Tower"}));
    EXPECT_EQ(registry.NumberOfEnemies(), 4);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::Testing
