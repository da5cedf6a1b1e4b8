#pragma once

// Content names of the foundation's components (the screens and their companions, the engine-events
// handler, the scene installers and the state-machine debug view); each describes its fields beside itself.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace Game::Composition {

void RegisterFoundationComponents(engine::ComponentRegistry& registry);

}  // namespace Game::Composition
