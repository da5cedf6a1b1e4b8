#pragma once

// Hierarchy order: scene order (when each scene was made), then depth-first pre-order within the
// scene, then the order of components on an object.

#include <vector>

namespace engine {

class Component;

void SortInHierarchyOrder(std::vector<Component*>& components);

}  // namespace engine
