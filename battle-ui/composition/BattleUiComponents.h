#pragma once

// Content names of the battle interface's components; each describes its fields beside itself.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace Game::Composition {

void RegisterBattleUiComponents(engine::ComponentRegistry& registry);

}  // namespace Game::Composition
