/*
 * Loads render textures from small files that give a width and a height, with an AssetFileCache in
 * front of the reading. The loader checks the size before creating the texture, so a RenderTexture
 * from here has positive dimensions. PathOf goes the other way, from a held texture to its path.
 */
#include "engine/content-registry/RenderTextureLibrary.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"

namespace engine {

namespace {

struct RenderTextureFile {
    // Zero is not an accepted size, so a dimension left at its default is refused in Find.
    int width = 0;
    int height = 0;

    static void DescribeFields(FieldTable<RenderTextureFile>& table) {
        table.Field("width", &RenderTextureFile::width).Field("height", &RenderTextureFile::height);
    }
};

}  // namespace

RenderTextureLibrary::RenderTextureLibrary(ContentRoot root, const Layers& layers)
    : layers(layers), cache(std::move(root), "render texture") {}

AssetLookup<RenderTexture> RenderTextureLibrary::Find(std::string_view path) {
    return cache.Find(
        path, [&](const nlohmann::ordered_json& document, const std::string& key, const std::string& file) {
            const auto size = ReadRecord<RenderTextureFile>(document, file, "", layers);
            // Both dimensions are reported even if only one is wrong: 512 by 0 gives "not 512 x
            // 0".
            if (size.width <= 0 || size.height <= 0) {
                throw ContentError(ContentIssue{file, "",
                                                "a render texture needs a positive width and height, not " +
                                                    std::to_string(size.width) + " x " +
                                                    std::to_string(size.height)});
            }
            return std::make_shared<RenderTexture>(key, size.width, size.height);
        });
}

std::string RenderTextureLibrary::PathOf(const RenderTexture& texture) const {
    // Matches the object itself, since two textures of equal size are still different targets.
    return cache.PathOf([&](const RenderTexture& held) { return &held == &texture; });
}

}  // namespace engine
