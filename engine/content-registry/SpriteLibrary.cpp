#include "engine/content-registry/SpriteLibrary.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content-registry/UIContentNames.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPath.h"
#include "engine/content/JsonFieldReader.h"

namespace engine {

SpriteLibrary::SpriteLibrary(ContentRoot root, const Layers& layers) : root(std::move(root)), layers(layers) {}

AssetLookup<const Sprite> SpriteLibrary::Find(std::string_view path) {
    const std::string key(path);
    if (const auto cached = loaded.find(key); cached != loaded.end()) {
        return {cached->second, {}};
    }
    if (!IsContentRelativePath(path)) {
        return {nullptr, "\"" + key + "\" is not a relative path inside the content directory"};
    }
    std::error_code status;
    if (!std::filesystem::is_regular_file(root.PathOf(path), status)) {
        return {nullptr, "no sprite file \"" + key + "\""};
    }
    const std::string file = root.DisplayNameOf(path);
    auto sprite = std::make_shared<const Sprite>(ReadRecord<Sprite>(root.LoadJson(path), file, "", layers));
    // An empty name means "no sprite", which a file cannot mean.
    if (sprite->IsNone()) {
        throw ContentError(ContentIssue{file, "name", "a sprite file needs a name"});
    }
    loaded.emplace(key, sprite);
    return {std::move(sprite), {}};
}

std::string SpriteLibrary::PathOf(const Sprite& sprite) const {
    for (const auto& [path, held] : loaded) {
        if (*held == sprite) {
            return path;
        }
    }
    return {};
}

}  // namespace engine
