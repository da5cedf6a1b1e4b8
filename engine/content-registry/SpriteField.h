#pragma once

// An image's "sprite" field: the sprite file it shows, resolved when the content loads.

#include "engine/fields/AssetRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"

namespace engine {

// The file of the image's sprite; empty without a sprite or for one no loaded file holds.
SpriteHandle SpritePathOf(const Image& image);
// Shows the handle's sprite, or none for an empty handle; throws std::invalid_argument for a path whose
// sprite was never loaded.
void SetSpritePath(Image& image, const SpriteHandle& sprite);

}  // namespace engine
