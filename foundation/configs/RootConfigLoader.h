#pragma once

// Loads the five configuration records from the content's configs/ folder and checks the content rules.

#include "engine/content/ContentRoot.h"
#include "foundation/configs/RootConfig.h"

namespace Game::Configs {

// Throws engine::ContentError listing every problem of every file, each naming the file and the field.
RootConfig LoadRootConfig(const engine::ContentRoot& root);

}  // namespace Game::Configs
