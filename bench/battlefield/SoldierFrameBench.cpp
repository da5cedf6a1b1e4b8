#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "battlefield/composition/BattlefieldComponents.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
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
#include "foundation/configs/EffectsConfig.h"

namespace Game::Scripts::Units {
namespace {

// The registry has nothing to offer an idle soldier.
class NoUnits final : public Infrastructure::ILevelUnitsContainer {
public:
    engine::ReactiveCommand<>& OnListChange() override { return listChange; }
    IDamageble* NearestTarget(Team, engine::Vector3) override { return nullptr; }
    bool IsDefender(Team) const override { return false; }
    float NearestTargetDistance(Team, engine::Vector3) override { return 0.0f; }
    void AddUnit(UnitController&) override {}
    int NumberOfEnemies() override { return 0; }
    int NumberOfAllies() override { return 0; }
    std::vector<IDamageble*> CurrentDamageTarget(Team, engine::Vector3, float) override { return {}; }
    float DistanceToClosesetInXZPlane(const engine::Transform&) override { return 0.0f; }

private:
    engine::ReactiveCommand<> listChange;
};

// The project's installer is no component: it sits on no object.
class PlainInstaller final : public engine::di::IInstaller {
public:
    explicit PlainInstaller(std::function<void(engine::di::ScopeBuilder&)> install)
        : install(std::move(install)) {}
    void InstallBindings(engine::di::ScopeBuilder& builder) override { install(builder); }

private:
    std::function<void(engine::di::ScopeBuilder&)> install;
};

class Installer final : public engine::Component, public engine::di::IInstaller {
public:
    explicit Installer(std::function<void(engine::di::ScopeBuilder&)> install)
        : install(std::move(install)) {}
    void InstallBindings(engine::di::ScopeBuilder& builder) override { install(builder); }

private:
    std::function<void(engine::di::ScopeBuilder&)> install;
};

// The behaviour ticker's shape: every registered action runs once every 10th frame, one bucket a frame.
// Each soldier's action reads its body, as a state machine's step reads its conditions.
class TenFrameTicker {
public:
    void Add(std::function<void()> action) { buckets[next++ % buckets.size()].push_back(std::move(action)); }
    void Tick() {
        for (const auto& action : buckets[cursor]) action();
        cursor = (cursor + 1) % buckets.size();
    }

private:
    std::array<std::vector<std::function<void()>>, 10> buckets;
    std::size_t next = 0;
    std::size_t cursor = 0;
};

// 300 enemy soldiers from the real template, standing idle on a 200 x 200 m level's mesh.
class Battlefield {
public:
    static constexpr int kSoldiers = 300;

    Battlefield() : source(std::make_shared<engine::CodeSceneSource>()) {
        engine::Services& services = world.GetServices();
        services.GetLayers() = engine::LoadLayers(root, "configs/layers.json");
        engine::RegisterEngineComponents(components);
        Composition::RegisterBattlefieldComponents(components);
        services.Provide(components.Injectors());
        services.Provide<engine::TemplateLibrary>(templates);
        world.GetSceneManager().SetSource(source);
        project = std::make_unique<PlainInstaller>([this](engine::di::ScopeBuilder& builder) {
            builder.BindInstance(world.GetRandom());
            builder.BindInstance(navigation);
            builder.BindInstance(effects);
            builder.BindInstance<Infrastructure::ILevelUnitsContainer>(units);
        });
        container.BuildProjectScope({project.get()});
        source->Add("Start", [this](engine::Scene& scene, engine::World&) {
            auto& ground = scene.CreateRoot("Ground").AddComponent<engine::BoxCollider>();
            ground.SetSize({200.0f, 0.2f, 200.0f});
            ground.SetCenter({0.0f, -0.1f, 0.0f});
            ground.SetNavigationArea(0);
            engine::GameObject& cameraObject = scene.CreateRoot("Camera");
            cameraObject.GetTransform().SetPosition({0.0f, 60.0f, -60.0f});
            auto& camera = cameraObject.AddComponent<engine::Camera>();
            engine::GameObject& context = scene.CreateRoot("Context");
            auto& installer = context.AddComponent<Installer>(
                [&camera](engine::di::ScopeBuilder& builder) { builder.BindInstance(camera); });
            context.AddComponent<engine::di::SceneContext>().AddInstaller(installer);
        });
        world.GetSceneManager().PopulateStartScene();
        world.Step();

        const auto soldier = templates.Load("templates/units/enemy_soldier.json");
        engine::di::Scope& scope = *container.SceneScope(world.GetSceneManager().StartScene());
        for (int i = 0; i < kSoldiers; ++i) {
            const engine::Vector3 at{-40.0f + 4.0f * static_cast<float>(i % 20), 0.0f,
                                     -30.0f + 4.0f * static_cast<float>(i / 20)};
            auto* body = scope.Instantiate(*soldier, at, engine::Quaternion{}).GetComponent<UnitController>();
            ticker.Add([body] { benchmark::DoNotOptimize(body->IsDead() || body->HP() <= 0.0f); });
        }
        // Start, the agents' placing and the ragdolls' first steps settle.
        for (int frame = 0; frame < 60; ++frame) Frame();
    }

    void Frame() {
        ticker.Tick();
        world.Step();
    }

private:
    engine::LogCapture log;
    engine::ContentRoot root = engine::ContentRoot::SourceTree();
    engine::ComponentRegistry components;
    engine::World world;
    engine::TemplateLibrary templates{root, components, world.GetServices()};
    engine::AssetLibraries assets{templates};
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::NavigationSystem& navigation =
        world.AddSystem<engine::NavigationSystem>(world.GetServices(), world.GetSceneManager());
    engine::AnimationSystem& animation = world.AddSystem<engine::AnimationSystem>();
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::di::ContainerSystem& container = world.AddSystem<engine::di::ContainerSystem>(world);
    std::shared_ptr<engine::CodeSceneSource> source;
    std::unique_ptr<PlainInstaller> project;
    Configs::EffectsConfig effects;
    NoUnits units;
    TenFrameTicker ticker;
};

// Goal: at most 1 ms per frame.
void BM_FrameOf300IdleSoldiers(benchmark::State& state) {
    Battlefield battlefield;
    for (auto _ : state) battlefield.Frame();
    state.counters["soldiers"] = Battlefield::kSoldiers;
}
BENCHMARK(BM_FrameOf300IdleSoldiers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game::Scripts::Units
