#pragma once

// The content one run is built from: the content folder, the layer names and the sound groups, loaded
// and checked before the world exists, and the five configuration records, whose asset references
// resolve through the world's libraries (GameWorld::LoadConfiguration).

#include <string_view>

#include "engine/audio/SoundBank.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Layers.h"
#include "foundation/configs/RootConfig.h"

namespace dronegame {

struct GameContent {
    // Optional: without it every sound group is unknown and plays nothing.
    static constexpr std::string_view soundBankFile = "audio/sound-bank.json";

    engine::ContentRoot root;
    engine::Layers layers;
    Game::Configs::RootConfig rootConfig;
    engine::SoundBank soundBank;
};

// Everything but the configuration records; throws engine::ContentError listing the problems, each
// naming its file and field.
GameContent LoadGameContent(const engine::ContentRoot& root);

}  // namespace dronegame
