#pragma once

// The configuration records loaded as the application loads them: over a world with the engine's and
// the foundation's component types, the template and asset libraries, and the game's data asset types.

#include <memory>

#include "engine/content-registry/AssetLibraries.h"
#include "engine/content-registry/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/LayersFile.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "foundation/composition/GameComposition.h"
#include "foundation/configs/RootConfigFiles.h"
#include "foundation/configs/RootConfigLoader.h"

namespace Game::Configs::testing {

class ConfigLoading {
public:
    // Throws engine::ContentError, as the loader does, also for a faulty layers file.
    explicit ConfigLoading(const engine::ContentRoot& root) : root(root) {
        world.GetServices().GetLayers() = engine::LoadLayers(root, RootConfigFiles::layers);
        Composition::GameComposition composition;
        engine::RegisterEngineComponents(components);
        composition.RegisterComponents(components);
        RegisterConfigDataAssets(assets.DataAssets());
    }

    RootConfig Load() { return LoadRootConfig(root, templates.Assets()); }

    engine::ContentRoot root;
    engine::World world;
    engine::ComponentRegistry components;
    engine::TemplateLibrary templates{root, components, world.GetServices()};
    engine::AssetLibraries assets{templates};
};

}  // namespace Game::Configs::testing
