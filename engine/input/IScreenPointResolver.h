#pragma once

// Finds where on the screen an object named by its path is, so scripted input can press it: the UI
// answers for paths under its canvases, the camera side for 3-D objects.

#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class IScreenPointResolver {
public:
    virtual ~IScreenPointResolver() = default;

    // The object's centre in screen pixels (bottom-left origin, y up); nothing when this resolver
    // knows no object by that path.
    virtual std::optional<Vector2> ScreenPointOf(std::string_view path) const = 0;
};

}  // namespace engine
