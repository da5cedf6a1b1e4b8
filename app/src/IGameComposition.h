#pragma once

// The game's composition root: the component types its content may name, and how the game is wired
// into a world whose engine systems, platform services and scene source are in place. Once per run.

#include "app/src/GameContent.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/DataAssetLibrary.h"
#include "engine/scene/ISceneSource.h"
#include "engine/scene/World.h"

namespace dronegame {

class IGameComposition {
public:
    virtual ~IGameComposition() = default;

    // Beside the engine's, before any scene or template is read.
    virtual void RegisterComponents(engine::ComponentRegistry& registry) = 0;
    // The data asset types its content may name, at the same time.
    virtual void RegisterDataAssets(engine::DataAssetLibrary&) {}
    // Builds the project scope (engine::di::ContainerSystem is registered) and fills the start scene,
    // before the first frame. The content lives as long as the world; `scenes` is the world's scene
    // source, null when the content lists no scenes.
    virtual void Boot(engine::World& world, const GameContent& content,
                      const engine::ISceneSource* scenes) = 0;
};

}  // namespace dronegame
