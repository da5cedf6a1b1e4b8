#pragma once

// Content names of the battlefield's components (units, their weapons, senses and animation, buildings,
// props and their installers); each describes its fields beside itself.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace Game::Composition {

void RegisterBattlefieldComponents(engine::ComponentRegistry& registry);

}  // namespace Game::Composition
