#pragma once

// A battle written in code over the real content: the start scene (camera, win screen, the arrows and
// health-bar screens) and an environment scene ("Env", a 120 x 120 m walkable ground, its scope from the
// real environment installer) loaded beside it and left inactive, so a test sees where run-time objects
// end up. The configuration records are the shipped ones (the enemy soldier template, the wreck
// effects); the sounds are recorded by a stand-in. A frame lasts 1/64 s. Vehicles and turrets come from
// their shipped templates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle-ui/screens/WinScreen.h"
#include "battle-ui/waves/WaveCellsController.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/ticker/BehaviourController.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/waves/WavesController.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content-registry/AssetLibraries.h"
#include "engine/content-registry/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/LayersFile.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/SceneContext.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldSettings.h"
#include "foundation/composition/GameComposition.h"
#include "foundation/configs/RootConfig.h"
#include "foundation/configs/RootConfigFiles.h"
#include "foundation/configs/RootConfigLoader.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/installers/EnvironmentSceneInstaller.h"
#include "foundation/sound/ISoundController.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/State.h"
#include "tests/battlefield/buildings/BattleServices.h"
#include "tests/battlefield/registry/RegistryFixture.h"
#include "tests/battlefield/units/UnitFixture.h"

namespace Game::Scripts::Units::Testing {

// Every sound asked for, in order: "car death", or "explosion <name>".
class RecordedSounds final : public Infrastructure::ISoundController {
public:
    void PlayEnemyCarDeathSound() override { played.push_back("car death"); }
    void PlayAllyDeathSound() override {}
    void LobbyDroneChooseSound() override {}
    void LobbyMachineGunChooseSounds() override {}
    void LobbyRocketChooseSounds() override {}
    void StartSpecialDroneMovementSound() override {}
    void StopSpecialDroneMovementSound() override {}
    void ExploreSound(const engine::Vector3&, const engine::SoundRef& soundName) override {
        played.push_back("explosion " + soundName.path);
    }
    void RocketDetection() override {}
    void RocketAiming() override {}
    void StopRocketStateSounds() override {}
    void MultyplayRocketSelectSound() override {}

    std::vector<std::string> played;
};

// The current state's name, "none" before the machine is built.
inline std::string StateOf(const Brisko::Fsm::FSM* fsm) {
    const Brisko::Fsm::State* state = fsm ? fsm->StateCurrent() : nullptr;
    return state ? state->ToString() : "none";
}

class VehicleFixture : public ::testing::Test {
protected:
    // A frame of 1/64 s keeps the game time exact, so "strictly later" is tested on the boundary itself.
    static constexpr float kFrame = 1.0f / 64.0f;

    VehicleFixture() : source(std::make_shared<engine::CodeSceneSource>()) {
        world.GetServices().GetLayers() = engine::LoadLayers(root, Configs::RootConfigFiles::layers);
        engine::RegisterEngineComponents(components);
        Composition::GameComposition().RegisterComponents(components);
        Configs::RegisterConfigDataAssets(assets.DataAssets());
        config = Configs::LoadRootConfig(root, templates.Assets());
        world.GetServices().Provide(components.Injectors());
        world.GetSceneManager().SetSource(source);
        projectInstaller = std::make_unique<PlainInstallerOf>([this](engine::di::ScopeBuilder& builder) {
            builder.BindInstance(world.GetRandom());
            builder.BindInstance(world.GetServices().GetLayers());
            builder.BindInstance(navigation);
            builder.BindInstance(config.effectsConfig);
            builder.BindInstance(config.playerConfig);
            builder.BindInstance(events);
            builder.BindInstance<Infrastructure::ISoundController>(sounds);
            builder.BindInstance<Infrastructure::ISceneController>(sceneController);
            builder
                .BindInterfaces<Infrastructure::BehaviourController, Infrastructure::IBehaviourController>();
        });
        container.BuildProjectScope({projectInstaller.get()});
        source->Add("Start", [this](engine::Scene& scene, engine::World&) { FillStart(scene); });
        source->Add("Env", [this](engine::Scene& scene, engine::World&) { FillEnvironment(scene); });
        world.GetSceneManager().PopulateStartScene();
        // Made after the start scene's context ran, which would inject it again.
        winParts = std::make_unique<Building::Testing::WinScreenParts>(world.GetSceneManager().StartScene(),
                                                                       events, sceneController);
        winScreen = winParts->winScreen;
        screens = std::make_unique<Building::Testing::BattleServices>(world.GetSceneManager().StartScene(),
                                                                      events, &cameras);
        world.GetSceneManager().LoadSceneAsync("Env");
        for (int i = 0; i < 20 && !world.GetSceneManager().FindScene("Env"); ++i) world.Step();
        world.Step(3);
        environment = world.GetSceneManager().FindScene("Env");
        EXPECT_NE(environment, nullptr);
        EXPECT_TRUE(navigation.HasNavMesh());
    }

    void FillStart(engine::Scene& scene) {
        engine::GameObject& cameraObject = scene.CreateRoot("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 40.0f, -40.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::GameObject& context = scene.CreateRoot("Context");
        auto& installer = context.AddComponent<InstallerOf>(
            [this](engine::di::ScopeBuilder& builder) { builder.BindInstance(*camera); });
        context.AddComponent<engine::di::SceneContext>().AddInstaller(installer);
    }

    void FillEnvironment(engine::Scene& scene) {
        engine::GameObject& ground = scene.CreateRoot("Ground");
        auto& groundBox = ground.AddComponent<engine::BoxCollider>();
        groundBox.SetSize({120.0f, 0.2f, 120.0f});
        groundBox.SetCenter({0.0f, -0.1f, 0.0f});
        groundBox.SetNavigationArea(0);
        battlefield = &scene.CreateRoot("Battlefield");
        engine::GameObject& waves = scene.CreateRoot("Waves");
        waves.SetActive(false);
        waves.AddComponent<Infrastructure::WavesController>();
        // The environment scope binds the level's waves; these tests have none, and the strip they would
        // mark (an application-scope screen) is never woken.
        engine::GameObject& strip = world.GetSceneManager().StartScene().CreateRoot("WaveStrip");
        strip.SetActive(false);
        waveStrip = &strip.AddComponent<UI::WaveCellsController>();
        engine::GameObject& context = scene.CreateRoot("EnvironmentContext");
        auto& screenBindings = context.AddComponent<InstallerOf>([this](engine::di::ScopeBuilder& builder) {
            builder.BindInstance(*waveStrip);
            builder.BindInstance(*winScreen);
            builder.BindInstance(*screens->arrows);
            builder.BindInstance(*screens->bars);
        });
        auto& installer = context.AddComponent<Installers::EnvironmentSceneInstaller>();
        auto& sceneContext = context.AddComponent<engine::di::SceneContext>();
        sceneContext.AddInstaller(screenBindings);
        sceneContext.AddInstaller(installer);
    }

    engine::di::Scope& EnvironmentScope() { return *container.SceneScope(*environment); }
    Infrastructure::ILevelUnitsContainer& Registry() {
        return EnvironmentScope().Resolve<Infrastructure::ILevelUnitsContainer>();
    }

    // A shipped template made through the environment scope below the battlefield root, facing +z.
    engine::GameObject& Place(const std::string& path, engine::Vector3 position, float yaw = 0.0f) {
        const std::shared_ptr<const engine::ContentTemplate> made = templates.Load(path);
        keep.push_back(made);
        return EnvironmentScope().Instantiate(*made, battlefield->GetTransform(), position,
                                              engine::Quaternion::Euler({0.0f, yaw, 0.0f}));
    }

    // A shipped vehicle, registered as a unit made at run time, driving to a new marker at `point`.
    template <class Behaviour>
    Behaviour& PlaceVehicle(const std::string& path, engine::Vector3 position, engine::Vector3 point) {
        engine::GameObject& vehicle = Place(path, position);
        engine::GameObject& marker = battlefield->CreateChild(vehicle.Name() + " point");
        marker.GetTransform().SetPosition(point);
        auto* behaviour = vehicle.GetComponent<Behaviour>();
        EXPECT_NE(behaviour, nullptr) << path;
        behaviour->pointToStay = &marker;
        Registry().AddUnit(*vehicle.GetComponent<UnitController>());
        return *behaviour;
    }

    void StepSeconds(float seconds) { world.Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    template <class Done>
    bool StepUntil(Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }
    double Now() { return world.GetTime().TimeSinceStart(); }

    // The soldiers (humanoid unit bodies) that are roots of `scene`.
    static std::vector<UnitController*> SoldiersAtRoot(const engine::Scene& scene) {
        std::vector<UnitController*> found;
        for (engine::GameObject* each : scene.Roots()) {
            if (auto* unit = each->GetComponent<UnitController>(); unit && unit->IsHumanoid()) {
                found.push_back(unit);
            }
        }
        return found;
    }

    engine::LogCapture log;
    // They outlive the world, whose objects hold on to them until the end.
    Infrastructure::LevelEvents events;
    RecordedSounds sounds;
    Infrastructure::Testing::DefenceFlagSceneController sceneController;
    engine::ContentRoot root = engine::ContentRoot::SourceTree();
    engine::ComponentRegistry components;
    engine::World world{engine::WorldSettings{.secondsPerFrame = 1.0 / 64.0}};
    engine::TemplateLibrary templates{root, components, world.GetServices()};
    engine::AssetLibraries assets{templates};
    Configs::RootConfig config;
    std::vector<std::shared_ptr<const engine::ContentTemplate>> keep;
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::NavigationSystem& navigation =
        world.AddSystem<engine::NavigationSystem>(world.GetServices(), world.GetSceneManager());
    engine::AnimationSystem& animation = world.AddSystem<engine::AnimationSystem>();
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::di::ContainerSystem& container = world.AddSystem<engine::di::ContainerSystem>(world);
    std::shared_ptr<engine::CodeSceneSource> source;
    std::unique_ptr<PlainInstallerOf> projectInstaller;
    engine::Scene* environment = nullptr;
    engine::GameObject* battlefield = nullptr;
    std::unique_ptr<Building::Testing::WinScreenParts> winParts;
    // The application's off-screen arrows and health bars, following the world's camera rig.
    std::unique_ptr<Building::Testing::BattleServices> screens;
    UI::WinScreen* winScreen = nullptr;
    UI::WaveCellsController* waveStrip = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace Game::Scripts::Units::Testing
