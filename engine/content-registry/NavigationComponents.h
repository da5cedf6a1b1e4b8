#pragma once

// Content names and fields of the navigation floor's components: NavMeshAgent.

namespace engine {

class ComponentRegistry;

void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace engine
