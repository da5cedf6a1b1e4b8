#pragma once

// An image's "sprite" field: a content path resolved through the world's SpriteLibrary.

#include "engine/fields/AssetRef.h"
#include "engine/ui/Image.h"

namespace engine {

// Empty without a sprite or for one no loaded file holds.
SpriteRef SpritePathOf(const Image& image);
// Throws std::invalid_argument for a path that cannot be used, ContentError for a faulty file.
void SetSpritePath(Image& image, const SpriteRef& path);

}  // namespace engine
