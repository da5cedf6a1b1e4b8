/*
 * Wires one run together and takes it down again. The constructor goes from the content to the
 * platform services, then to the world with its services and systems, and last to the pointer
 * helpers that need those systems. The configuration is read in a separate call, because the game
 * registers its own types in between. Quit stops the world and then saves the store, and the
 * destructor calls it for a run that was not quit.
 */
#include "app/src/GameWorld.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content-registry/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerSystem.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/EventSystem.h"
#include "foundation/configs/RootConfigLoader.h"

namespace dronegame {

// Members are initialised in the order the class declares them, so content is filled before
// platform reads its root and sound bank. The parameter has been moved from by then, so the body
// has to use the member.
GameWorld::GameWorld(GameContent gameContent, const engine::DataDirectory& dataDirectory,
                     engine::WorldSettings settings)
    : content(std::move(gameContent)),
      platform(dataDirectory, content.root, content.soundBank),
      world(std::make_unique<engine::World>(std::move(settings))) {
    engine::Services& services = world->GetServices();
    services.GetLayers() = content.layers;
    platform.ProvideTo(services);
    engine::RegisterEngineComponents(components);
    // The container injects what content builds through the registered types' Construct.
    services.Provide<engine::di::ComponentInjectors>(components.Injectors());
    // Made in the body because it takes the world's services, although it is declared ahead of the
    // world so that it is destroyed later.
    templates = std::make_unique<engine::TemplateLibrary>(content.root, components, services);
    services.Provide<engine::TemplateLibrary>(*templates);
    assets = std::make_unique<engine::AssetLibraries>(*templates);

    input = &world->AddSystem<engine::Input>(world->GetTime());
    // Scripted and window pauses (sent to the background and back) reach every component.
    input->SetPauseListener([live = world.get()](bool paused) { live->Pause(paused); });
    // After the input: it takes in the frame's touches first, and the canvases resolve paths first.
    auto& events = world->AddSystem<engine::EventSystem>(services, *input);
    auto& physics = world->AddSystem<engine::PhysicsSystem>(services);
    // Before the container, so a scene's mesh is built when its scope's initialise hooks run.
    world->AddSystem<engine::NavigationSystem>(services, world->GetSceneManager());
    world->AddSystem<engine::AnimationSystem>();
    world->AddSystem<engine::CameraSystem>();
    world->AddSystem<engine::di::ContainerSystem>(*world);

    raycaster = std::make_unique<PhysicsPointerRaycaster>(services, physics);
    // The event system gets a plain pointer, so the raycaster has to stay alive as long as the
    // world does.
    events.SetRaycaster3D(raycaster.get());
    pathResolver = std::make_unique<SceneObjectPathResolver>(services, world->GetSceneManager());
    pathResolverRegistration = input->AddPathResolver(*pathResolver);
}

void GameWorld::LoadConfiguration() {
    // Must come before the load, which resolves the records' assets through these libraries.
    Game::Configs::RegisterConfigDataAssets(assets->DataAssets());
    content.rootConfig = Game::Configs::LoadRootConfig(content.root, templates->Assets());
}

// Catches everything, because an exception that leaves a destructor ends the program.
GameWorld::~GameWorld() {
    try {
        Quit();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("dronegame: quitting failed: ") + error.what());
    } catch (...) {
        engine::Log::Error("dronegame: quitting failed with an exception that is not a std::exception");
    }
}

void GameWorld::Quit() {
    // Lets the destructor call Quit again after an explicit one without a second teardown or save.
    if (world->HasQuit()) return;
    std::exception_ptr failure;
    try {
        world->Quit();
    } catch (...) {
        // Held until the store is saved, then thrown again. The save comes after the world's quit
        // because the teardown may still change what is to be stored.
        failure = std::current_exception();
    }
    platform.Store().Save();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace dronegame
