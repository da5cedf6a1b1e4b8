#pragma once

// A typed reference to content by path (a sound by its name); empty means "none". Resolution happens later.

#include <string>

#include "engine/fields/AssetKind.h"

namespace engine {

template <AssetKind Kind>
struct AssetRef {
    static constexpr AssetKind kind = Kind;

    std::string path;

    bool IsSet() const { return !path.empty(); }

    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

using TemplateRef = AssetRef<AssetKind::Template>;
using MaterialRef = AssetRef<AssetKind::Material>;
using SpriteRef = AssetRef<AssetKind::Sprite>;
using ParticleEffectRef = AssetRef<AssetKind::ParticleEffect>;
using SoundRef = AssetRef<AssetKind::Sound>;
using AnimatorControllerRef = AssetRef<AssetKind::AnimatorController>;
using CurveRef = AssetRef<AssetKind::Curve>;
using DataAssetRef = AssetRef<AssetKind::DataAsset>;
using RenderTextureRef = AssetRef<AssetKind::RenderTexture>;

// The untyped form, for code that handles references of any kind (loaders, the inspector).
struct AssetPath {
    AssetKind kind = AssetKind::Template;
    std::string path;

    friend bool operator==(const AssetPath&, const AssetPath&) = default;
};

template <AssetKind Kind>
AssetPath ToAssetPath(const AssetRef<Kind>& ref) {
    return {Kind, ref.path};
}

}  // namespace engine
