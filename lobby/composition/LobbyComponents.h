#pragma once

// Names the lobby's component types for content.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace Game::Composition {

void RegisterLobbyComponents(engine::ComponentRegistry& registry);

}  // namespace Game::Composition
