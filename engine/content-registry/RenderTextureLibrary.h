#pragma once

// The render textures of one world by content path ("textures/item_preview.json", holding
// {"kind": "render texture", "width": 512, "height": 512}), each file read once, so the camera that draws
// into a texture and the raw images that show it hold the same one. Provide it to the world's services.

#include <string>
#include <string_view>

#include "engine/camera/RenderTexture.h"
#include "engine/content-registry/AssetFileCache.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Layers.h"

namespace engine {

class RenderTextureLibrary {
public:
    // The layers must outlive the library.
    RenderTextureLibrary(ContentRoot root, const Layers& layers);
    RenderTextureLibrary(const RenderTextureLibrary&) = delete;
    RenderTextureLibrary& operator=(const RenderTextureLibrary&) = delete;

    // A bad path or a missing file comes back as the problem; a faulty file throws ContentError.
    AssetLookup<RenderTexture> Find(std::string_view path);
    // The path a texture was loaded from; empty for one the library did not load.
    std::string PathOf(const RenderTexture& texture) const;

private:
    const Layers& layers;
    AssetFileCache<RenderTexture> cache;
};

}  // namespace engine
