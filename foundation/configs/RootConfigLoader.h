#pragma once

// Loads the five configuration records from the content's configs/ folder and checks the content rules.

#include "engine/content/ContentRoot.h"
#include "engine/content/DataAssetLibrary.h"
#include "engine/content/IAssetResolver.h"
#include "foundation/configs/RootConfig.h"

namespace Game::Configs {

// The data asset types the records name (a machine gun's bullet look); once per world, before the
// records load.
void RegisterConfigDataAssets(engine::DataAssetLibrary& library);

// The records' templates, materials, sprites, particle effects and data assets resolve through `assets`
// (the world's catalogue, which must outlive the records' use). Throws engine::ContentError listing every
// problem of every file, each naming the file and the field.
RootConfig LoadRootConfig(const engine::ContentRoot& root, engine::IAssetResolver& assets);

}  // namespace Game::Configs
