/*
 * Sorts components by giving each a list of integers that runs from its scene down to its place on
 * its object, then comparing the lists element by element. The keys are built once up front, so
 * comparisons do not walk the tree.
 */
#include "engine/core/HierarchyOrder.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRoots.h"

namespace engine {

namespace {

std::vector<std::uint64_t> OrderKey(const Component& component) {
    const GameObject& object = component.GetGameObject();
    std::vector<std::uint64_t> key;
    std::uint64_t componentIndex = 0;
    while (&object.GetComponentAt(componentIndex) != &component) ++componentIndex;
    // Sibling entries count from 1 and the object's own components sit under 0, so an object's
    // components sort before its children's.
    key.push_back(componentIndex);
    key.push_back(0);
    for (const GameObject* node = &object; node; node = node->Parent())
        key.push_back(node->SiblingIndex() + 1);
    // An object in no scene gets the largest value and sorts last.
    key.push_back(object.GetScene() ? object.GetScene()->Sequence() : UINT64_MAX);
    // Component 1 on the third child of a first root gives scene, 1, 3, 0, 1. Component 1 on that
    // root gives scene, 1, 0, 1 and sorts earlier, as 0 is below 3.
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

void SortInHierarchyOrder(std::vector<Component*>& components) {
    if (components.size() < 2) return;
    struct Keyed {
        std::vector<std::uint64_t> key;
        Component* component;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(components.size());
    for (Component* component : components) keyed.push_back({OrderKey(*component), component});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].component;
}

}  // namespace engine
