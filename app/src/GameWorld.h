#pragma once

// One run of the game: its content, platform services, component types, templates and the World, with
// the engine systems in frame order and the pointer reaching 3-D objects through physics. All of it
// outlives the world, so the last scope teardown can still save.

#include <memory>

#include "app/src/GameContent.h"
#include "app/src/PhysicsPointerRaycaster.h"
#include "app/src/PlatformServices.h"
#include "app/src/SceneObjectPathResolver.h"
#include "engine/content-registry/AssetLibraries.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Disposable.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDirectory.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldSettings.h"

namespace dronegame {

class GameWorld {
public:
    // Systems, in registration order: Input, EventSystem, PhysicsSystem, NavigationSystem,
    // AnimationSystem, CameraSystem, di::ContainerSystem (after the routine and tween systems the world
    // makes itself). The content's layer names replace the world's table; the engine's component types
    // are registered and the template and asset libraries are provided to the services.
    GameWorld(GameContent content, const engine::DataDirectory& dataDirectory,
              engine::WorldSettings settings);
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;
    // Quits first when Quit was not called; a failure then is logged.
    ~GameWorld();

    engine::World& GetWorld() { return *world; }
    engine::Input& GetInput() { return *input; }
    const GameContent& Content() const { return content; }
    PlatformServices& Platform() { return platform; }
    // Open for the game's types until the first scene or template is read.
    engine::ComponentRegistry& Components() { return components; }
    engine::TemplateLibrary& Templates() { return *templates; }
    // Open for the game's data asset types until the first file naming one is read.
    engine::DataAssetLibrary& DataAssets() { return assets->DataAssets(); }

    // Registers the records' data asset types and reads the configuration records into Content(),
    // resolving their assets through the world's libraries; once, after the game's component and data
    // asset types are registered. Throws engine::ContentError listing every problem.
    void LoadConfiguration();

    // World::Quit (application quit, OnDisable everywhere, scenes torn down with their scopes), then the
    // store flushed, even when the quit failed; that failure is rethrown. Harmless twice.
    void Quit();

private:
    GameContent content;
    PlatformServices platform;
    engine::ComponentRegistry components;
    // Kept ahead of the world, which points at them until it is gone.
    std::unique_ptr<engine::TemplateLibrary> templates;
    std::unique_ptr<engine::AssetLibraries> assets;
    std::unique_ptr<PhysicsPointerRaycaster> raycaster;
    std::unique_ptr<SceneObjectPathResolver> pathResolver;
    engine::DisposablePtr pathResolverRegistration;
    std::unique_ptr<engine::World> world;
    engine::Input* input = nullptr;
};

}  // namespace dronegame
