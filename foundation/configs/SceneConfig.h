#pragma once

// The lobby scenes and, per level in play order, the environment scene and the gameplay scene.

#include <string>
#include <vector>

#include "engine/fields/FieldTable.h"
#include "foundation/configs/EnvironmentSceneData.h"

namespace Game::Configs {

struct SceneConfig {
    std::vector<EnvironmentSceneData> environmentLevels;
    // Parallel to environmentLevels.
    std::vector<std::string> gamePlayLevels;
    std::string lobbyArtScene;
    std::string lobbyTechScene;
    std::string overrideScene;
    std::string overrideEnvironmentScene;
    // Test switch: battles use the override scenes.
    bool isOverride = false;

    static void DescribeFields(engine::FieldTable<SceneConfig>& t) {
        t.Field("environmentLevels", &SceneConfig::environmentLevels)
            .Field("gamePlayLevels", &SceneConfig::gamePlayLevels)
            .Field("lobbyArtScene", &SceneConfig::lobbyArtScene)
            .Field("lobbyTechScene", &SceneConfig::lobbyTechScene)
            .Field("overrideScene", &SceneConfig::overrideScene)
            .Field("overrideEnvironmentScene", &SceneConfig::overrideEnvironmentScene)
            .Field("isOverride", &SceneConfig::isOverride);
    }
};

}  // namespace Game::Configs
