#pragma once

// Loads the sound bank from a content file: {"groups": [{"name": "enemyCarDeath", "bus": "Effects"}, ...]}.

#include <string_view>

#include "engine/audio/SoundBank.h"
#include "engine/content/ContentRoot.h"

namespace engine {

// Throws ContentError naming the file and field for a malformed file, an unknown field, a group without
// a name or bus, or a name used twice.
SoundBank LoadSoundBank(const ContentRoot& root, std::string_view relativePath);

}  // namespace engine
