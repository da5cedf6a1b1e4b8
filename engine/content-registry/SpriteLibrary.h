#pragma once

// The sprites of one world by content path ("sprites/drones/kestrel_icon.json"), each file read once.
// Provide it to the world's services.

#include <memory>
#include <string>
#include <string_view>

#include "engine/content-registry/AssetFileCache.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Layers.h"
#include "engine/ui/UITypes.h"

namespace engine {

class SpriteLibrary {
public:
    // The layers must outlive the library.
    SpriteLibrary(ContentRoot root, const Layers& layers);
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // A bad path or a missing file comes back as the problem; a faulty file throws ContentError.
    AssetLookup<const Sprite> Find(std::string_view path);
    // The path of a loaded file holding an equal sprite; empty when none does.
    std::string PathOf(const Sprite& sprite) const;

private:
    const Layers& layers;
    AssetFileCache<const Sprite> cache;
};

}  // namespace engine
