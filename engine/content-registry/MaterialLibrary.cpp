/*
 * Loads materials through an AssetFileCache and finds the path of one already loaded. The loader
 * hands the cache's key to ReadMaterialFile as the material's name.
 */
#include "engine/content-registry/MaterialLibrary.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content-registry/MaterialFile.h"

namespace engine {

MaterialLibrary::MaterialLibrary(ContentRoot root, const Layers& layers)
    : layers(layers), cache(std::move(root), "material") {}

AssetLookup<Material> MaterialLibrary::Find(std::string_view path) {
    return cache.Find(
        path, [&](const nlohmann::ordered_json& document, const std::string& key, const std::string& file) {
            return ReadMaterialFile(document, key, file, layers);
        });
}

std::string MaterialLibrary::PathOf(const Material& material) const {
    // Compares addresses, not contents: a separate material with equal colours is not the loaded
    // one.
    return cache.PathOf([&](const Material& held) { return &held == &material; });
}

}  // namespace engine
