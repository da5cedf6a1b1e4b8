#pragma once

// Every engine component type content can name, from each floor's registration function; the
// application calls this, then the game's own registration.

namespace engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
