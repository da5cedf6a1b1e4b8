#pragma once

// The audio content the sound service relies on: every configured sound names a group of the bank,
// and the sounds it stops by bus are routed to those buses.

#include <string_view>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/content/ContentIssue.h"
#include "foundation/configs/SoundConfig.h"

namespace Game::Scripts::Infrastructure {

// One issue per problem, naming configFile and the SoundConfig field; empty when the content fits.
std::vector<engine::ContentIssue> SoundRoutingIssues(const Configs::SoundConfig& soundConfig,
                                                     const engine::SoundBank& bank,
                                                     std::string_view configFile);

}  // namespace Game::Scripts::Infrastructure
