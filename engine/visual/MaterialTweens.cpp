/*
 * Builds tweens that read and write a colour of one of a renderer's shared materials. Both
 * functions first fetch the material, which throws before any tween is made, then build the tween
 * for the renderer's object with the material as its target.
 */
#include "engine/visual/MaterialTweens.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Renderer.h"

namespace engine::Tween {

namespace {

std::shared_ptr<Material> RequireMaterial(const Renderer& renderer, std::size_t materialIndex,
                                          const char* caller) {
    const auto& materials = renderer.SharedMaterials();
    // An index past the end and an empty slot fail alike: with two materials, 0 and 1 pass if
    // filled and 2 throws.
    if (materialIndex >= materials.size() || !materials[materialIndex]) {
        throw std::invalid_argument(std::string(caller) + ": the renderer on '" +
                                    renderer.GetGameObject().Path() + "' has no material " +
                                    std::to_string(materialIndex));
    }
    return materials[materialIndex];
}

}  // namespace

TweenHandle MaterialColor(Renderer& renderer, std::string_view property, Color endColor, float duration,
                          std::size_t materialIndex) {
    // The tween holds the material, so it stays valid even when the renderer swaps it out.
    const std::shared_ptr<Material> material =
        RequireMaterial(renderer, materialIndex, "Tween::MaterialColor");
    // Hashed once here, so the tween's steps need not hash the name again.
    const int id = Material::PropertyToId(property);
    return MakeFor(renderer.GetGameObject(), [&] {
        // These two capture by value because they run after this call has returned; the enclosing
        // lambda captures by reference and must run before then.
        return To([material, id] { return material->GetColor(id); },
                  [material, id](Color color) { material->SetColor(id, color); }, endColor, duration)
            .SetTarget(TweenTarget(material.get(), renderer));
    });
}

TweenHandle Fade(Renderer& renderer, float endAlpha, float duration, std::size_t materialIndex) {
    const std::shared_ptr<Material> material = RequireMaterial(renderer, materialIndex, "Tween::Fade");
    return MakeFor(renderer.GetGameObject(), [&] {
        return Fade([material] { return material->MainColor(); },
                    [material](Color color) { material->SetMainColor(color); }, endAlpha, duration)
            .SetTarget(TweenTarget(material.get(), renderer));
    });
}

}  // namespace engine::Tween
