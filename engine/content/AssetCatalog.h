#pragma once

// The file asset kinds one world loads, each resolved by the library that holds it: the template
// library adds templates, the floors above add the kinds they know (materials, sprites, particle
// effects, animator controllers, data assets).

#include <functional>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/content/IAssetResolver.h"

namespace engine {

class AssetCatalog final : public IAssetResolver {
public:
    using Resolver = std::function<AssetResolution(std::type_index type, std::string_view path)>;

    // `gives` is a pointer to the class every asset of the kind has (Material*); none when it depends on the
    // file (data assets, whose resolver checks the class asked for). Throws std::logic_error for a kind added
    // twice.
    void Add(AssetKind kind, std::optional<std::type_index> gives, Resolver resolve);
    bool Has(AssetKind kind) const { return resolvers.contains(kind); }

    // A kind nobody added is a problem of the content ("this world loads no sprite files"); a field
    // holding another class than the kind gives is a programming error (std::logic_error).
    AssetResolution Resolve(AssetKind kind, std::type_index type, std::string_view path) override;

private:
    struct Entry {
        std::optional<std::type_index> gives;
        Resolver resolve;
    };
    std::unordered_map<AssetKind, Entry> resolvers;
};

}  // namespace engine
