#pragma once

// A world with the container system, scenes written in code, and a project scope that binds the journal
// every probe writes into.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/di/ComponentInjectors.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/GameObjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"
#include "tests/engine/di/Installers.h"
#include "tests/engine/di/Probes.h"

namespace engine::di::testing {

using Fill = std::function<void(Scene& scene)>;

// The context component and its installer on `object`.
inline SceneContext& AddSceneContext(GameObject& object, Install install, std::string parentScene = "") {
    auto& installer = object.AddComponent<InstallerComponent>(std::move(install));
    auto& context = object.AddComponent<SceneContext>();
    context.AddInstaller(installer);
    context.SetParentSceneName(std::move(parentScene));
    return context;
}

inline GameObjectContext& AddObjectContext(GameObject& object, Install install) {
    auto& installer = object.AddComponent<InstallerComponent>(std::move(install));
    auto& context = object.AddComponent<GameObjectContext>();
    context.AddInstaller(installer);
    return context;
}

class ContainerFixture : public ::testing::Test {
protected:
    ContainerFixture() : source(std::make_shared<CodeSceneSource>()) {
        world.GetSceneManager().SetSource(source);
        injectors.Add<InjectedRecorder>();
        world.GetServices().Provide(injectors);
    }

    // The project scope binds the journal, then whatever `install` adds.
    void BuildProject(Install install = {}) {
        projectInstaller = std::make_unique<FunctionInstaller>([this, install](ScopeBuilder& builder) {
            builder.BindInstance(journal);
            if (install) install(builder);
        });
        container.BuildProjectScope({projectInstaller.get()});
    }

    // A scene of that name: its first root, "Context", carries the SceneContext with one installer
    // running `install`; `fill` makes the rest.
    void AddScene(const std::string& name, Install install, Fill fill = {}, std::string parentScene = "") {
        source->Add(name, [install, fill, parentScene](Scene& scene, World&) {
            AddSceneContext(scene.CreateRoot("Context"), install, parentScene);
            if (fill) fill(scene);
        });
    }

    void PopulateStartScene() { world.GetSceneManager().PopulateStartScene(); }
    // Loads and waits for the load to complete.
    void Load(const std::string& name) {
        world.GetSceneManager().LoadSceneAsync(name);
        world.Step(2);
    }
    Scope& ScopeOf(const std::string& sceneName) {
        Scene* scene = world.GetSceneManager().FindScene(sceneName);
        if (!scene) throw std::logic_error("no loaded scene '" + sceneName + "'");
        Scope* scope = container.SceneScope(*scene);
        if (!scope) throw std::logic_error("scene '" + sceneName + "' has no scope");
        return *scope;
    }

    // Declared first, so the dispose hooks of the world's teardown can still write into it.
    Journal journal;
    ComponentInjectors injectors;
    World world;
    ContainerSystem& container = world.AddSystem<ContainerSystem>(world);
    std::shared_ptr<CodeSceneSource> source;
    std::unique_ptr<FunctionInstaller> projectInstaller;
};

}  // namespace engine::di::testing
