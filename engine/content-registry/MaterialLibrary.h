#pragma once

// The shared materials of one world by content path ("materials/guns/carbon.json"), each file read
// once; every renderer naming the path holds the same Material. Provide it to the world's services.

#include <string>
#include <string_view>

#include "engine/content-registry/AssetFileCache.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Layers.h"
#include "engine/visual/Material.h"

namespace engine {

class MaterialLibrary {
public:
    // The layers must outlive the library.
    MaterialLibrary(ContentRoot root, const Layers& layers);
    MaterialLibrary(const MaterialLibrary&) = delete;
    MaterialLibrary& operator=(const MaterialLibrary&) = delete;

    // A bad path or a missing file comes back as the problem; a faulty file throws ContentError.
    AssetLookup<Material> Find(std::string_view path);
    // The path a material was loaded from; empty for one the library did not load.
    std::string PathOf(const Material& material) const;

private:
    const Layers& layers;
    AssetFileCache<Material> cache;
};

}  // namespace engine
