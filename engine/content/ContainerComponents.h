#pragma once

// Content names for the dependency-injection floor's components: SceneContext and GameObjectContext,
// with the installers of their scope and, for a scene, the scene whose scope is its parent.

namespace engine {

class ComponentRegistry;

void RegisterContainerComponents(ComponentRegistry& registry);

}  // namespace engine
