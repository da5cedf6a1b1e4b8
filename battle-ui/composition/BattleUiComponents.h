#pragma once

// Content names of the battle interface's components (the HUD and its pip row and key shortcuts, the
// crosshair, the between-waves screen); each describes its fields beside itself.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace Game::Composition {

void RegisterBattleUiComponents(engine::ComponentRegistry& registry);

}  // namespace Game::Composition
