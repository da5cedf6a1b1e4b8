#pragma once

// A composition that wires no game, for runs of test content: the QuitProbe, and the battlefield's and
// drone's types so the unit and bullet templates the configuration names can be read; an empty project scope,
// then the content's start scene.

#include "app/src/IGameComposition.h"
#include "battlefield/composition/BattlefieldComponents.h"
#include "drone/composition/DroneComponents.h"
#include "engine/di/ContainerSystem.h"
#include "engine/scene/SceneManager.h"
#include "tests/app/QuitProbe.h"

namespace dronegame::testing {

class ProbeComposition final : public IGameComposition {
public:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        registry.Register<QuitProbe>("QuitProbe");
        Game::Composition::RegisterBattlefieldComponents(registry);
        Game::Composition::RegisterDroneComponents(registry);
    }
    void Boot(engine::World& world, const GameContent&, const engine::ISceneSource*) override {
        world.GetServices().Require<engine::di::ContainerSystem>().BuildProjectScope({});
        world.GetSceneManager().PopulateStartScene();
    }
};

}  // namespace dronegame::testing
