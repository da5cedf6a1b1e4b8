#pragma once

// Finds the UI element that takes the pointer at a screen point: of the graphics of the enabled
// canvases, in draw order (canvas sort order, then hierarchy order), the last one that takes the
// pointer there (see Graphic::TakesPointerAt).

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Graphic;
class Services;

class UIRaycaster {
public:
    explicit UIRaycaster(const Services& services) : services(services) {}

    Graphic* TopmostAt(Vector2 screenPoint) const;
    // Every graphic of an enabled canvas, back to front.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

private:
    const Services& services;
};

}  // namespace engine
