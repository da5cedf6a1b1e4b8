#pragma once

// Finds UI elements for scripted input by their path under a canvas ("HUD/FireArea" is the element
// FireArea under the canvas's child HUD), in the canvases' hierarchy order; the answer is the centre
// of the element's rectangle on the screen. Inactive elements are found too: the press lands on
// whatever takes the pointer there.

#include "engine/input/IScreenPointResolver.h"

namespace engine {

class Services;

class CanvasPathResolver final : public IScreenPointResolver {
public:
    explicit CanvasPathResolver(const Services& services) : services(services) {}

    std::optional<Vector2> ScreenPointOf(std::string_view path) const override;

private:
    const Services& services;
};

}  // namespace engine
