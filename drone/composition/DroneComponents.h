#pragma once

// Content names of the player drone's components (the camera rig, its intro schedule, the camera
// shakes, the projectile); each describes its fields beside itself.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace Game::Composition {

void RegisterDroneComponents(engine::ComponentRegistry& registry);

}  // namespace Game::Composition
