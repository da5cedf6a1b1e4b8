#pragma once

// What an asset reference points at; content names the kind so a loader can resolve and check it.

#include <string_view>

namespace engine {

enum class AssetKind {
    Template,
    Material,
    Sprite,
    ParticleEffect,
    Sound,
    AnimatorController,
    Curve,
    DataAsset,
    RenderTexture,
};

// Sounds are named groups of the audio manager, every other kind is a file under the content directory.
constexpr bool IsFileAsset(AssetKind kind) {
    return kind != AssetKind::Sound;
}

std::string_view AssetKindName(AssetKind kind);

}  // namespace engine
