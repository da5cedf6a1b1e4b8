/*
 * Times a whole world frame with idle soldiers in it. The Battlefield constructor registers
 * component types, builds the project scope, populates a start scene from code, and then
 * instantiates the soldiers through that scene's scope, each with an action on the ticker. Those
 * steps depend on one another in that order. After some settling frames the benchmark times Frame
 * alone, and reports how many actions ran per frame to show that the ticker was really at work.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/arrows/QuestPointer.h"
#include "battlefield/composition/BattlefieldComponents.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/ticker/BehaviourController.h"
#include "battlefield/units/UnitController.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content-registry/AssetLibraries.h"
#include "engine/content-registry/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/LayersFile.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/LogCapture.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/IInstaller.h"
#include "engine/di/SceneContext.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Units {
namespace {

// The registry has nothing to offer an idle soldier.
class NoUnits final : public Infrastructure::ILevelUnitsContainer {
public:
    engine::ReactiveCommand<>& OnListChange() override { return listChange; }
    IDamageble* NearestTarget(Team, engine::Vector3) override { return nullptr; }
    bool IsDefender(Team) const override { return false; }
    // Zero is returned although NearestTarget gives null, so the distance alone does not tell
    // whether a target exists.
    float NearestTargetDistance(Team, engine::Vector3) override { return 0.0f; }
    void AddUnit(UnitController&) override {}
    int NumberOfEnemies() override { return 0; }
    int NumberOfAllies() override { return 0; }
    std::vector<IDamageble*> CurrentDamageTarget(Team, engine::Vector3, float) override { return {}; }
    float DistanceToClosesetInXZPlane(const engine::Transform&) override { return 0.0f; }

private:
    // Listeners can subscribe as usual, but nothing in this class fires it.
    engine::ReactiveCommand<> listChange;
};

// The project's installer is no component: it sits on no object.
class PlainInstaller final : public engine::di::IInstaller {
public:
    // The function is stored and runs when InstallBindings is called, so whatever it captures must
    // still be alive then.
    explicit PlainInstaller(std::function<void(engine::di::ScopeBuilder&)> install)
        : install(std::move(install)) {}
    void InstallBindings(engine::di::ScopeBuilder& builder) override { install(builder); }

private:
    std::function<void(engine::di::ScopeBuilder&)> install;
};

// The same stored function as a component, so that it can sit on the scene's context object and be
// added to its SceneContext.
class Installer final : public engine::Component, public engine::di::IInstaller {
public:
    explicit Installer(std::function<void(engine::di::ScopeBuilder&)> install)
        : install(std::move(install)) {}
    void InstallBindings(engine::di::ScopeBuilder& builder) override { install(builder); }

private:
    std::function<void(engine::di::ScopeBuilder&)> install;
};

// 300 enemy soldiers from the real template, standing idle on a 200 x 200 m level's mesh, each with its
// off-screen pointer and an action on the application's behaviour ticker that reads its body, as a
// state machine's step reads its conditions.
class Battlefield {
public:
    static constexpr int kSoldiers = 300;

    Battlefield() : source(std::make_shared<engine::CodeSceneSource>()) {
        engine::Services& services = world.GetServices();
        // Layers are in place before the first template is loaded or scene object is created.
        services.GetLayers() = engine::LoadLayers(root, "configs/layers.json");
        engine::RegisterEngineComponents(components);
        Composition::RegisterBattlefieldComponents(components);
        components.Register<UI::ArrowsManager>("ArrowsManager");
        components.Register<UI::QuestPointer>("QuestPointer");
        // Taken after the registrations above, so the injectors of those component types are
        // included.
        services.Provide(components.Injectors());
        services.Provide<engine::TemplateLibrary>(templates);
        // The source is still empty here. It is shared, so the scene added to it below is there by
        // the time PopulateStartScene needs it.
        world.GetSceneManager().SetSource(source);
        // The lambda captures this and binds members of the Battlefield by reference, which ties
        // the bindings to this object's address.
        project = std::make_unique<PlainInstaller>([this](engine::di::ScopeBuilder& builder) {
            builder.BindInstance(world.GetRandom());
            builder.BindInstance(navigation);
            builder.BindInstance(effects);
            builder.BindInstance(events);
            builder.BindInstance(cameras);
            builder.BindInstance<Infrastructure::ILevelUnitsContainer>(units);
            builder
                .BindInterfaces<Infrastructure::BehaviourController, Infrastructure::IBehaviourController>();
        });
        // Must come before the start scene is populated and before the ticker is resolved from the
        // project scope.
        container.BuildProjectScope({project.get()});
        source->Add("Start", [this](engine::Scene& scene, engine::World&) {
            auto& ground = scene.CreateRoot("Ground").AddComponent<engine::BoxCollider>();
            ground.SetSize({200.0f, 0.2f, 200.0f});
            // Half the 0.2 m thickness below zero puts the top face at height 0, the height at
            // which the soldiers are placed.
            ground.SetCenter({0.0f, -0.1f, 0.0f});
            ground.SetNavigationArea(0);
            engine::GameObject& cameraObject = scene.CreateRoot("Camera");
            cameraObject.GetTransform().SetPosition({0.0f, 60.0f, -60.0f});
            auto& camera = cameraObject.AddComponent<engine::Camera>();
            engine::GameObject& context = scene.CreateRoot("Context");
            // The application's off-screen arrows, one pointer per soldier from the shipped template.
            engine::GameObject& arrowsObject = scene.CreateRoot("Arrows");
            arrowsObject.AddComponent<engine::CanvasGroup>();
            auto& arrows = arrowsObject.AddComponent<UI::ArrowsManager>();
            arrows.arrowPrefab.path = "templates/battle-ui/arrow_enemy.json";
            // The prefab reference is filled in by hand, path and loaded template both, since this
            // component is made in code and not read from a file.
            arrows.arrowPrefab.asset = templates.Load(arrows.arrowPrefab.path);
            // The captured reference is to the camera component held by the scene, not to a local,
            // so it outlasts this function.
            auto& installer = context.AddComponent<Installer>([&camera](engine::di::ScopeBuilder& builder) {
                builder.BindInstance(camera);
                builder.BindFromHierarchy<UI::ArrowsManager>();
            });
            context.AddComponent<engine::di::SceneContext>().AddInstaller(installer);
        });
        // Populating creates the context object with its installer; the scope looked up below
        // belongs to this scene and is dereferenced at once, so it has to exist by then.
        world.GetSceneManager().PopulateStartScene();
        world.Step();

        // Loaded once and reused for every soldier, so the loop instantiates without loading
        // again.
        const auto soldier = templates.Load("templates/units/enemy_soldier.json");
        engine::di::Scope& scope = *container.SceneScope(world.GetSceneManager().StartScene());
        auto& ticker = container.ProjectScope().Resolve<Infrastructure::IBehaviourController>();
        for (int i = 0; i < kSoldiers; ++i) {
            // A grid of 20 columns and 15 rows, 4 m apart, using integer division for the row.
            // Soldier 45 is in column 5, row 2, at x = -20, z = -22; the last one stands at x =
            // 36, z = 26, well inside the ground.
            const engine::Vector3 at{-40.0f + 4.0f * static_cast<float>(i % 20), 0.0f,
                                     -30.0f + 4.0f * static_cast<float>(i / 20)};
            // The template's root must carry a UnitController, because the result is dereferenced
            // below as the action's owner.
            auto* body = scope.Instantiate(*soldier, at, engine::Quaternion{}).GetComponent<UnitController>();
            ticker.AddToOrder(
                [this, body] {
                    ++actionsRun;
                    // For a living soldier the first test is false, so HP is read as well and both
                    // conditions are paid for. DoNotOptimize keeps the otherwise unused reads from
                    // being removed.
                    benchmark::DoNotOptimize(body->IsDead() || body->HP() <= 0.0f);
                },
                *body);
        }
        // Start, the agents' placing and the ragdolls' first steps settle.
        for (int frame = 0; frame < 60; ++frame) Frame();
    }

    // The container's tick, the ticker's bucket among them, comes first in the frame.
    void Frame() { world.Step(); }

    // The soldiers' actions run so far: a tenth of them a frame.
    long long actionsRun = 0;

private:
    // Declared ahead of the engine members, so it exists before they are built and is destroyed
    // after them.
    engine::LogCapture log;
    // It outlives the world, whose soldiers listen to it until the end.
    Infrastructure::LevelEvents events;
    engine::ContentRoot root = engine::ContentRoot::SourceTree();
    engine::ComponentRegistry components;
    engine::World world;
    // Needs the root, the component registry and the world's services, so it has to be declared
    // after those three.
    engine::TemplateLibrary templates{root, components, world.GetServices()};
    engine::AssetLibraries assets{templates};
    // These references are initialised in declaration order, which is also the order in which the
    // systems are added to the world. They are ready before the constructor body, which binds
    // navigation and cameras and uses the container.
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::NavigationSystem& navigation =
        world.AddSystem<engine::NavigationSystem>(world.GetServices(), world.GetSceneManager());
    engine::AnimationSystem& animation = world.AddSystem<engine::AnimationSystem>();
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::di::ContainerSystem& container = world.AddSystem<engine::di::ContainerSystem>(world);
    std::shared_ptr<engine::CodeSceneSource> source;
    // Owned here because BuildProjectScope is handed a bare pointer.
    std::unique_ptr<PlainInstaller> project;
    Configs::EffectsConfig effects;
    NoUnits units;
};

// Goal: at most 1 ms per frame.
void BM_FrameOf300IdleSoldiers(benchmark::State& state) {
    // Built anew each time the library calls this function, but outside the timing loop, so setup
    // and settling frames do not count.
    Battlefield battlefield;
    // The settling frames have already run actions; subtracting this start value leaves those of
    // the measured frames.
    const long long before = battlefield.actionsRun;
    for (auto _ : state) battlefield.Frame();
    state.counters["soldiers"] = Battlefield::kSoldiers;
    // With a tenth of the soldiers acting per frame this comes to about 30, for example 3,000
    // actions over 100 frames. A value far from that means the frame time covers a different load.
    state.counters["actions/frame"] =
        static_cast<double>(battlefield.actionsRun - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOf300IdleSoldiers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game::Scripts::Units
