#pragma once

// Finds the 3-D object under a screen point for the event system: the application implements it with
// the event camera's screen-point ray and a physics ray cast against every enabled collider.

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/ui/UITypes.h"

namespace engine {

class IPointerRaycaster3D {
public:
    virtual ~IPointerRaycaster3D() = default;

    // The nearest hit of the ray through the screen point (pixels, bottom-left origin, y up), with its
    // collider's game object; nothing when the ray meets nothing.
    virtual std::optional<PointerHit> Raycast(Vector2 screenPoint) const = 0;
};

}  // namespace engine
