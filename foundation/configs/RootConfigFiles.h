#pragma once

// Which content file holds which configuration record, and how messages name those files.

#include <string>
#include <string_view>

#include "engine/content/ContentRoot.h"

namespace Game::Configs {

struct RootConfigFiles {
    static constexpr std::string_view layers = "configs/layers.json";
    static constexpr std::string_view scenes = "configs/scenes.json";
    static constexpr std::string_view player = "configs/player.json";
    static constexpr std::string_view drones = "configs/drones.json";
    static constexpr std::string_view effects = "configs/effects.json";
    static constexpr std::string_view sounds = "configs/sounds.json";

    // Display names of the record files, e.g. "content/configs/drones.json".
    std::string sceneConfig;
    std::string playerConfig;
    std::string dronesConfig;
    std::string effectsConfig;
    std::string soundConfig;

    static RootConfigFiles In(const engine::ContentRoot& root) {
        return {root.DisplayNameOf(scenes), root.DisplayNameOf(player), root.DisplayNameOf(drones),
                root.DisplayNameOf(effects), root.DisplayNameOf(sounds)};
    }
};

}  // namespace Game::Configs
