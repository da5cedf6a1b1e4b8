#pragma once

// Gathers the navigation sources of loaded scenes: colliders flagged with a navigation area become
// walkable boxes, those flagged as obstacles become obstacle boxes. Box colliders keep their turn; the
// other shapes count as their world bounds.

#include <vector>

#include "engine/navigation/NavigationTypes.h"

namespace engine {

class Scene;

// Active and enabled colliders of the scenes, in hierarchy order.
NavMeshBuildInput CollectNavMeshSources(const std::vector<Scene*>& scenes);

// Whether any collider of the scene, active or not, carries a navigation flag.
bool HoldsNavMeshSources(const Scene& scene);

}  // namespace engine
