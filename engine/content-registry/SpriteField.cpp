#include "engine/content-registry/SpriteField.h"

#include <stdexcept>

#include "engine/content-registry/SpriteLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {

// A world without a sprite library (a tool, a bare test) cannot load files; its images show a sprite
// named by the path, so the field still reads back what it was given.
SpriteRef SpritePathOf(const Image& image) {
    const SpriteLibrary* library = image.GetServices().Find<SpriteLibrary>();
    return {library != nullptr ? library->PathOf(image.GetSprite()) : image.GetSprite().name};
}

void SetSpritePath(Image& image, const SpriteRef& path) {
    if (!path.IsSet()) {
        image.SetSprite({});
        return;
    }
    SpriteLibrary* library = image.GetServices().Find<SpriteLibrary>();
    if (library == nullptr) {
        Log::Warning("Image.sprite: no sprite library in this world; \"" + path.path + "\" is not loaded");
        image.SetSprite(Sprite{path.path, {}});
        return;
    }
    AssetLookup<const Sprite> found = library->Find(path.path);
    if (!found.problem.empty()) {
        throw std::invalid_argument(found.problem);
    }
    image.SetSprite(*found.asset);
}

}  // namespace engine
