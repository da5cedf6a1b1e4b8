#pragma once

// Every engine component type content can name, by name; each class describes its fields beside itself,
// and only the asset fields (resolved by this floor's libraries) are added here. The application calls
// this, then the game's own registration.

namespace engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
