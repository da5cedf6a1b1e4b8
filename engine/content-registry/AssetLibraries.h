#pragma once

// The asset libraries of one world beside its templates: materials, sprites, animator controllers,
// render textures and data assets, each registered with the template library's catalogue (with particle
// effects, which are templates whose root has a ParticleSystem) so that every asset field resolves when
// content loads, and provided to the world's services.

#include "engine/content-registry/AnimatorControllerLibrary.h"
#include "engine/content-registry/MaterialLibrary.h"
#include "engine/content-registry/RenderTextureLibrary.h"
#include "engine/content-registry/SpriteLibrary.h"
#include "engine/content/DataAssetLibrary.h"
#include "engine/content/TemplateLibrary.h"

namespace engine {

class AssetLibraries {
public:
    // The template library and its services must outlive these libraries, which must outlive every
    // read of content through the catalogue.
    explicit AssetLibraries(TemplateLibrary& templates);
    AssetLibraries(const AssetLibraries&) = delete;
    AssetLibraries& operator=(const AssetLibraries&) = delete;

    MaterialLibrary& Materials() { return materials; }
    SpriteLibrary& Sprites() { return sprites; }
    AnimatorControllerLibrary& Controllers() { return controllers; }
    RenderTextureLibrary& RenderTextures() { return renderTextures; }
    // Open for the game's data asset types until the first file naming one is read.
    DataAssetLibrary& DataAssets() { return dataAssets; }

private:
    MaterialLibrary materials;
    SpriteLibrary sprites;
    AnimatorControllerLibrary controllers;
    RenderTextureLibrary renderTextures;
    DataAssetLibrary dataAssets;
};

}  // namespace engine
