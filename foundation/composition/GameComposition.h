#pragma once

// The game's composition root: the game's component types, the project scope from the content's
// configuration records, then the start scene, whose scope is the application's; it logs every road
// the bus announces, and sends the state machines' report lines to the engine log.

#include "app/src/IGameComposition.h"

namespace Game::Composition {

class GameComposition final : public dronegame::IGameComposition {
public:
    void RegisterComponents(engine::ComponentRegistry& registry) override;
    // Throws engine::ContentError for bad scene content, engine::di::ContainerError for a binding the
    // start scene cannot satisfy and for content without a start scene.
    void Boot(engine::World& world, const dronegame::GameContent& content,
              const engine::ISceneSource* scenes) override;
};

}  // namespace Game::Composition
