#pragma once

// The five configuration records of the game, loaded once with the content and never written at run time.

#include "engine/fields/FieldTable.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/configs/SoundConfig.h"

namespace Game::Configs {

struct RootConfig {
    SceneConfig sceneConfig;
    PlayerConfig playerConfig;
    DronesConfig dronesConfig;
    EffectsConfig effectsConfig;
    SoundConfig soundConfig;

    static void DescribeFields(engine::FieldTable<RootConfig>& t) {
        t.Field("sceneConfig", &RootConfig::sceneConfig)
            .Field("playerConfig", &RootConfig::playerConfig)
            .Field("dronesConfig", &RootConfig::dronesConfig)
            .Field("effectsConfig", &RootConfig::effectsConfig)
            .Field("soundConfig", &RootConfig::soundConfig);
    }
};

}  // namespace Game::Configs
