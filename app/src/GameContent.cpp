/*
 * Loads the layers and, when its file is there, the sound bank. The configuration records are left
 * default-made, because GameWorld::LoadConfiguration fills them in once the world exists.
 */
#include "app/src/GameContent.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/audio/SoundBankFile.h"
#include "engine/content/LayersFile.h"
#include "foundation/configs/RootConfigFiles.h"

namespace dronegame {

GameContent LoadGameContent(const engine::ContentRoot& root) {
    engine::Layers layers = engine::LoadLayers(root, Game::Configs::RootConfigFiles::layers);
    std::error_code error;
    engine::SoundBank soundBank;
    // Only a missing file is excused: one that exists is loaded, and an error in it reaches the
    // caller.
    if (std::filesystem::exists(root.PathOf(GameContent::soundBankFile), error)) {
        soundBank = engine::LoadSoundBank(root, GameContent::soundBankFile);
    }
    return {root, std::move(layers), {}, std::move(soundBank)};
}

}  // namespace dronegame
