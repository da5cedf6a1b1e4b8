/*
 * Converts between the sprite an image shows and the handle of its "sprite" field.
 */
#include "engine/content-registry/SpriteField.h"

#include <stdexcept>

#include "engine/content-registry/SpriteLibrary.h"
#include "engine/core/Services.h"

namespace engine {

SpriteHandle SpritePathOf(const Image& image) {
    SpriteLibrary* library = image.GetServices().Find<SpriteLibrary>();
    if (library == nullptr || image.GetSprite().IsNone()) return {};
    std::string path = library->PathOf(image.GetSprite());
    if (path.empty()) return {};
    // PathOf gives only the path, so the shared sprite is fetched by a second lookup. This must
    // come before the path is moved into the handle below.
    std::shared_ptr<const Sprite> sprite = library->Find(path).asset;
    return {std::move(path), std::move(sprite)};
}

void SetSpritePath(Image& image, const SpriteHandle& sprite) {
    if (sprite.IsSet()) {
        image.SetSprite(*sprite.asset);
    } else if (sprite.path.empty()) {
        // No path and no sprite means the field is deliberately empty, so the image is cleared.
        image.SetSprite({});
    } else {
        throw std::invalid_argument("the sprite \"" + sprite.path + "\" is not loaded");
    }
}

}  // namespace engine
