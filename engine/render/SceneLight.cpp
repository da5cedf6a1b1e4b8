/*
 * Chooses the directional light for shading, taking the first match in the order the services list
 * them, with a fixed one as the fallback.
 */
#include "engine/render/SceneLight.h"

#include "engine/core/Services.h"
#include "engine/math/Quaternion.h"
#include "engine/visual/VisualTypes.h"

namespace engine {

const Color SceneLight::ambientColor{0.35f, 0.36f, 0.4f, 1.0f};

SceneLight SceneLight::Find(const Services& services) {
    for (const Light* light : services.FindObjectsOfType<Light>()) {
        if (!light->Enabled() || light->Type() != LightType::Directional) continue;
        // Intensity is folded into the colour: a red of 0.5 at intensity 3 gives 1.5, with no
        // clamp here.
        return {light->Direction().Normalized(), light->GetColor() * light->Intensity(), ambientColor};
    }
    return Fallback();
}

SceneLight SceneLight::Fallback() {
    return {(Quaternion::Euler(50.0f, 30.0f, 0.0f) * Vector3::forward).Normalized(), Color::white,
            ambientColor};
}

}  // namespace engine
