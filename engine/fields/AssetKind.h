#pragma once

// What an asset field points at, so the loader can resolve it and check the file it names.

#include <string_view>

namespace engine {

enum class AssetKind {
    Template,
    Material,
    Sprite,
    ParticleEffect,
    Sound,
    AnimatorController,
    DataAsset,
    RenderTexture,
};

// Sounds are named groups of the audio manager, every other kind is a file under the content directory.
constexpr bool IsFileAsset(AssetKind kind) {
    return kind != AssetKind::Sound;
}

std::string_view AssetKindName(AssetKind kind);

}  // namespace engine
