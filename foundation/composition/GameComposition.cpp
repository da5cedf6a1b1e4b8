/*
 * Registers the component types of each game area and boots the game into its start scene. Boot
 * builds the project scope first, then populates the start scene, and only then asks for that
 * scene's scope, which serves as the application scope. Each step relies on the one before it, so
 * the order matters. A missing start scene or scope ends the boot with a ContainerError.
 */
#include "foundation/composition/GameComposition.h"

#include <string>

#include "battle-ui/composition/BattleUiComponents.h"
#include "battlefield/composition/BattlefieldComponents.h"
#include "drone/composition/DroneComponents.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/DiTypes.h"
#include "foundation/composition/FoundationComponents.h"
#include "foundation/debug/StateMachineLog.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/installers/ProjectInstaller.h"
#include "foundation/sound/EngineEventsHandler.h"
#include "lobby/composition/LobbyComponents.h"

namespace Game::Composition {
namespace {

using Scripts::Infrastructure::SceneType;

const char* NameOf(SceneType road) {
    switch (road) {
        case SceneType::AirDroneScene:
            return "AirDroneScene";
        case SceneType::Lobby:
            return "Lobby";
    }
    // Reached only for a value outside the two cases above, so the log line still has a text to
    // print.
    return "unknown";
}

// One line per finished road, for as long as the start scene lives, so a headless run shows it.
void LogRoads(engine::di::Scope& application) {
    auto& levelEvents = application.Resolve<Scripts::Infrastructure::LevelEvents>();
    auto& startSceneComponent = application.Resolve<Scripts::Infrastructure::EngineEventsHandler>();
    // The handler is resolved only to be passed to Subscribe. The callback captures nothing, so it
    // holds no reference to the scope or to the handler.
    levelEvents.OnSceneLoaded().Subscribe(startSceneComponent, [](SceneType road) {
        engine::Log::Info(std::string("OnSceneLoaded(") + NameOf(road) + ")");
    });
}

}  // namespace

void GameComposition::RegisterComponents(engine::ComponentRegistry& registry) {
    RegisterFoundationComponents(registry);
    RegisterBattlefieldComponents(registry);
    RegisterDroneComponents(registry);
    RegisterBattleUiComponents(registry);
    RegisterLobbyComponents(registry);
}

void GameComposition::Boot(engine::World& world, const dronegame::GameContent& content,
                           const engine::ISceneSource* scenes) {
    // Comes before the scopes and the scene are built, so state machine reports made during those
    // steps already reach the engine log.
    Brisko::Fsm::RouteStateMachineLogToEngineLog();
    engine::di::ContainerSystem& container = engine::di::ContainerSystem::Of(world);
    Installers::ProjectInstaller projectInstaller(content.rootConfig, world);
    container.BuildProjectScope({&projectInstaller});

    engine::SceneManager& sceneManager = world.GetSceneManager();
    const engine::Scene& start = sceneManager.StartScene();
    // The null test comes first because a game without any scene source must end in the same error
    // instead of a call through a null pointer.
    if (scenes == nullptr || !scenes->Has(start.Name())) {
        throw engine::di::ContainerError("the content in " + content.root.Directory().string() +
                                         " has no start scene '" + start.Name() +
                                         "', which holds the application scope");
    }
    sceneManager.PopulateStartScene();
    // Looked up after populating, since the scope comes from a SceneContext inside the start
    // scene. Without one the result is null, which is reported below.
    engine::di::Scope* application = container.SceneScope(start);
    if (application == nullptr) {
        throw engine::di::ContainerError("the start scene '" + start.Name() +
                                         "' has no SceneContext, so the game has no application scope");
    }
    LogRoads(*application);
}

}  // namespace Game::Composition
