#pragma once

// Finds 3-D objects for scripted presses and drags by their path from a scene root ("Level/Depot/Door"),
// in the loaded scenes' order; the answer is where the main camera sees the object's position. UI
// elements are left to the canvases' resolver, which is asked first.

#include <optional>
#include <string_view>

#include "engine/input/IScreenPointResolver.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneManager;
class Services;
}  // namespace engine

namespace dronegame {

class SceneObjectPathResolver final : public engine::IScreenPointResolver {
public:
    SceneObjectPathResolver(const engine::Services& services, const engine::SceneManager& scenes)
        : services(services), scenes(scenes) {}

    // Nothing without a main camera, or for an object not in front of it.
    std::optional<engine::Vector2> ScreenPointOf(std::string_view path) const override;

private:
    const engine::Services& services;
    const engine::SceneManager& scenes;
};

}  // namespace dronegame
