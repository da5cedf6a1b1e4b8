#include "engine/content-registry/MaterialLibrary.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content-registry/MaterialFile.h"
#include "engine/content/ContentPath.h"

namespace engine {

MaterialLibrary::MaterialLibrary(ContentRoot root, const Layers& layers) : root(std::move(root)), layers(layers) {}

AssetLookup<Material> MaterialLibrary::Find(std::string_view path) {
    const std::string key(path);
    if (const auto cached = loaded.find(key); cached != loaded.end()) {
        return {cached->second, {}};
    }
    if (!IsContentRelativePath(path)) {
        return {nullptr, "\"" + key + "\" is not a relative path inside the content directory"};
    }
    std::error_code status;
    if (!std::filesystem::is_regular_file(root.PathOf(path), status)) {
        return {nullptr, "no material file \"" + key + "\""};
    }
    auto material = ReadMaterialFile(root.LoadJson(path), key, root.DisplayNameOf(path), layers);
    loaded.emplace(key, material);
    return {std::move(material), {}};
}

std::string MaterialLibrary::PathOf(const Material& material) const {
    for (const auto& [path, held] : loaded) {
        if (held.get() == &material) {
            return path;
        }
    }
    return {};
}

}  // namespace engine
