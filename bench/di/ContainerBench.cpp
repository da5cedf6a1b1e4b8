/*
 * Measures two costs of the dependency container: finding a service bound several scopes up, and
 * instantiating a unit that has its own scope. The first builds a chain of scopes by hand and
 * resolves from the innermost. The second sets up a world whose scene scope binds the radar, then
 * repeatedly creates and destroys units whose parts need both a gun of their own and that radar.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Services.h"
#include "engine/di/ComponentInjectors.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/GameObjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"

namespace {

using engine::di::Resolver;
using engine::di::Scope;
using engine::di::ScopeBuilder;

// Runs a stored function as its bindings, so each benchmark can state them inline. Being a
// component, it can also sit on a scene or unit root.
class Installer : public engine::Component, public engine::di::IInstaller {
public:
    explicit Installer(std::function<void(ScopeBuilder&)> install) : install(std::move(install)) {}
    void InstallBindings(ScopeBuilder& builder) override { install(builder); }

private:
    std::function<void(ScopeBuilder&)> install;
};

class IRadar {
public:
    virtual ~IRadar() = default;
    virtual int Range() const = 0;
};

class Radar : public IRadar {
public:
    int Range() const override { return 300; }
};

// Empty on purpose: it is there to be found among a unit's children and injected into its parts.
class Gun : public engine::Component {};

// A unit part that resolves a part of its own unit and a service of the scene above.
class Part : public engine::Component {
public:
    // Takes references, so both dependencies must be resolved before the call. It keeps bare
    // pointers and owns neither object.
    void Construct(Gun& ownGun, IRadar& sceneRadar) {
        gun = &ownGun;
        radar = &sceneRadar;
    }
    Gun* gun = nullptr;
    IRadar* radar = nullptr;
};

// The service is bound in the project scope; three empty scopes lie between it and the resolver.
void ResolveThroughFourScopes(benchmark::State& state) {
    // Declared before the scopes, which are nested in order of declaration and so destroyed from
    // the innermost outwards.
    engine::Services services;
    Scope project("project", services, nullptr);
    Installer installer([](ScopeBuilder& builder) { builder.BindInterfaces<Radar, IRadar>(); });
    // Bindings go in before Build, and each scope is built before the next takes it as its parent.
    project.Install(installer);
    project.Build();
    Scope application("scene 'Start'", project, engine::di::ScopeObjects::None());
    application.Build();
    Scope environment("scene 'Environment'", application, engine::di::ScopeObjects::None());
    environment.Build();
    Scope gameplay("scene 'Gameplay'", environment, engine::di::ScopeObjects::None());
    gameplay.Build();
    for (auto _ : state) benchmark::DoNotOptimize(&gameplay.Resolve<IRadar>());
}
BENCHMARK(ResolveThroughFourScopes);

// A unit with its own scope and state.range(0) injected parts, instantiated through the scene's scope.
void InstantiateUnitThroughScope(benchmark::State& state) {
    // Declared before the world, whose services are given it, so it is destroyed after the world.
    engine::di::ComponentInjectors injectors;
    injectors.Add<Part>();
    engine::World world;
    world.GetServices().Provide(injectors);
    auto& container = world.AddSystem<engine::di::ContainerSystem>(world);
    auto source = std::make_shared<engine::CodeSceneSource>();
    source->Add("Start", [](engine::Scene& scene, engine::World&) {
        engine::GameObject& root = scene.CreateRoot("Context");
        auto& installer = root.AddComponent<Installer>(
            [](ScopeBuilder& builder) { builder.BindInterfaces<Radar, IRadar>(); });
        root.AddComponent<engine::di::SceneContext>().AddInstaller(installer);
    });
    world.GetSceneManager().SetSource(source);
    // The project scope gets no installers; the radar comes from the scene's installer instead. It
    // is built before the scene is populated.
    container.BuildProjectScope({});
    world.GetSceneManager().PopulateStartScene();
    const auto parts = static_cast<int>(state.range(0));
    // The recipe for one unit, with the part count captured by value. For an argument of 16 it
    // makes a root with 17 children: one turret and 16 parts.
    const engine::ObjectTemplate unit("Unit", [parts](engine::GameObject& root) {
        root.CreateChild("Turret").AddComponent<Gun>();
        for (int i = 0; i < parts; ++i) root.CreateChild("Part").AddComponent<Part>();
        // Binds the gun from the unit's own children, so with many units under one scene each part
        // still gets the gun of its own unit.
        auto& installer =
            root.AddComponent<Installer>([](ScopeBuilder& builder) { builder.BindFromChildren<Gun>(); });
        root.AddComponent<engine::di::GameObjectContext>().AddInstaller(installer);
    });
    Scope& scene = *container.SceneScope(world.GetSceneManager().StartScene());
    // Root 0 is the context object, the first root the scene function creates; the units are
    // placed under it.
    engine::Transform& level = world.GetSceneManager().StartScene().GetRoot(0).GetTransform();
    int made = 0;
    for (auto _ : state) {
        // The Destroy call is timed together with the instantiation. The world step after every
        // 64th unit runs with the timer paused.
        engine::Destroy(scene.Instantiate(unit, level));
        if (++made % 64 == 0) {
            state.PauseTiming();
            world.Step();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(InstantiateUnitThroughScope)->Arg(1)->Arg(16);

}  // namespace
