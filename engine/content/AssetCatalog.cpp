/*
 * Maps each asset kind to one resolver and forwards requests to it. Add fills the map; Resolve
 * looks the kind up, checks the requested class and then calls the stored function.
 */
#include "engine/content/AssetCatalog.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

void AssetCatalog::Add(AssetKind kind, std::optional<std::type_index> gives, Resolver resolve) {
    // try_emplace leaves an existing entry as it was, so the first resolver stays in place when a
    // second add throws.
    if (!resolvers.try_emplace(kind, Entry{gives, std::move(resolve)}).second) {
        throw std::logic_error("AssetCatalog: " + std::string(AssetKindName(kind)) +
                               " files are added twice");
    }
}

AssetResolution AssetCatalog::Resolve(AssetKind kind, std::type_index type, std::string_view path) {
    const auto found = resolvers.find(kind);
    if (found == resolvers.end()) {
        return {nullptr, "this world loads no " + std::string(AssetKindName(kind)) + " files, so \"" +
                             std::string(path) + "\" cannot be used"};
    }
    if (found->second.gives && *found->second.gives != type) {
        throw std::logic_error("AssetCatalog: a " + std::string(AssetKindName(kind)) + " field holds " +
                               type.name() + ", not the class its files load to");
    }
    return found->second.resolve(type, path);
}

}  // namespace engine
