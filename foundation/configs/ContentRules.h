#pragma once

// The rules that the game's code relies on and that a field table cannot express: enough levels, lists
// that run in parallel, complete parameter lists, catalogue ids, a free item of each kind, ...

#include <vector>

#include "engine/content/ContentIssue.h"
#include "foundation/configs/RootConfig.h"
#include "foundation/configs/RootConfigFiles.h"

namespace Game::Configs {

// Every broken rule, each naming the file and the field.
std::vector<engine::ContentIssue> CheckContentRules(const RootConfig& config, const RootConfigFiles& files);

}  // namespace Game::Configs
