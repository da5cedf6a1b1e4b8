/*
 * Reads sprite files into shared, constant Sprite objects through an AssetFileCache, and finds the
 * path of a sprite by its value. The loader ignores the cache's key because a sprite takes its
 * name from the file.
 */
#include "engine/content-registry/SpriteLibrary.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/UITypes.h"

namespace engine {

SpriteLibrary::SpriteLibrary(ContentRoot root, const Layers& layers)
    : layers(layers), cache(std::move(root), "sprite") {}

AssetLookup<const Sprite> SpriteLibrary::Find(std::string_view path) {
    return cache.Find(
        path, [&](const nlohmann::ordered_json& document, const std::string&, const std::string& file) {
            auto sprite = std::make_shared<const Sprite>(ReadRecord<Sprite>(document, file, "", layers));
            // An empty name means "no sprite", which a file cannot mean.
            if (sprite->IsNone())
                throw ContentError(ContentIssue{file, "name", "a sprite file needs a name"});
            return sprite;
        });
}

std::string SpriteLibrary::PathOf(const Sprite& sprite) const {
    // Compares by value, unlike the material and render texture libraries, so a copy held by an
    // image still matches. Two files with equal sprites can't be told apart here.
    return cache.PathOf([&](const Sprite& held) { return held == sprite; });
}

}  // namespace engine
