#pragma once

// Fields naming content assets. A file asset (template, material, sprite, particle effect, animator
// controller, data asset) is a handle: the loader resolves its path when the content loads, checks that
// the file is of the field's kind and hands over the asset itself, so no code looks a path up later.
// A sound is only a name: the audio manager's groups are resolved when they play.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/IObjectFactory.h"
#include "engine/fields/AssetKind.h"

namespace engine {

template <AssetKind Kind>
struct AssetRef {
    static_assert(!IsFileAsset(Kind), "file assets are resolved at load: use their handles");
    static constexpr AssetKind kind = Kind;

    std::string path;

    bool IsSet() const { return !path.empty(); }

    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

using SoundRef = AssetRef<AssetKind::Sound>;

// A file asset as loaded: its content path and the asset. An empty path is "none".
template <AssetKind Kind, class Asset>
struct AssetHandle {
    static constexpr AssetKind kind = Kind;
    using AssetType = Asset;

    std::string path;
    // Null when the path is empty or the value was not read from content.
    std::shared_ptr<Asset> asset = nullptr;

    bool IsSet() const { return asset != nullptr; }

    // Throws std::logic_error when nothing was loaded, naming the path.
    Asset& Get() const {
        if (!asset) {
            throw std::logic_error("no " + std::string(AssetKindName(Kind)) + " is loaded" +
                                   (path.empty() ? std::string() : " for \"" + path + "\""));
        }
        return *asset;
    }

    // Equal when they name the same path and hold the same asset.
    friend bool operator==(const AssetHandle& a, const AssetHandle& b) {
        return a.path == b.path && a.asset == b.asset;
    }
};

// Templates and particle effects load to factories that build fresh copies.
template <AssetKind Kind>
struct FactoryHandle : AssetHandle<Kind, const IObjectFactory> {
    const IObjectFactory& Factory() const { return this->Get(); }
};

using TemplateHandle = FactoryHandle<AssetKind::Template>;
// A template whose root object has a particle system.
using ParticleEffectHandle = FactoryHandle<AssetKind::ParticleEffect>;

// The asset classes live on the floors that use them; a handle only points at one.
class Material;
struct Sprite;
class AnimatorController;
class RenderTexture;

// Shared: every renderer naming the file holds this one material, so a keyword set on it shows on all.
using MaterialHandle = AssetHandle<AssetKind::Material, Material>;
using SpriteHandle = AssetHandle<AssetKind::Sprite, const Sprite>;
using AnimatorControllerHandle = AssetHandle<AssetKind::AnimatorController, const AnimatorController>;
// Shared: the camera drawing into the texture and the images showing it hold this one.
using RenderTextureHandle = AssetHandle<AssetKind::RenderTexture, RenderTexture>;
// A record of a registered data-asset type, read once and shared by every field naming its file.
template <class Data>
using DataAssetHandle = AssetHandle<AssetKind::DataAsset, const Data>;

}  // namespace engine
