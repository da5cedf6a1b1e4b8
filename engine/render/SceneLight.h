#pragma once

// The one sun the viewer shades with: the first enabled directional Light on an active object, else a
// fixed sun from above and behind the left shoulder. Point lights are not drawn.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Services;

struct SceneLight {
    // Where the rays go, unit length.
    Vector3 direction;
    // Colour times intensity.
    Color color;
    Color ambient;

    static const Color ambientColor;
    static SceneLight Find(const Services& services);
    static SceneLight Fallback();
};

}  // namespace engine
