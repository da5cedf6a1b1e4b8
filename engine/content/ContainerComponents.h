#pragma once

// Content names for the dependency-injection floor's components, SceneContext and GameObjectContext;
// their fields are described beside them.

namespace engine {

class ComponentRegistry;

void RegisterContainerComponents(ComponentRegistry& registry);

}  // namespace engine
