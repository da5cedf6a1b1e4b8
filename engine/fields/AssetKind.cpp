/*
 * Gives each asset kind the words used in messages, as in AssetHandle::Get's "no render texture is
 * loaded".
 */
#include "engine/fields/AssetKind.h"

namespace engine {

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return "template";
        case AssetKind::Material:
            return "material";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::ParticleEffect:
            return "particle effect";
        case AssetKind::Sound:
            return "sound";
        case AssetKind::AnimatorController:
            return "animator controller";
        case AssetKind::DataAsset:
            return "data asset";
        case AssetKind::RenderTexture:
            return "render texture";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "asset";
}

}  // namespace engine
