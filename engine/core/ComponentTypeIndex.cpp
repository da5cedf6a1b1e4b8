/*
 * Keeps components in one list per concrete class and answers type queries a list at a time. Each
 * component stores its list and slot, which lets Remove work without a search.
 */
#include "engine/core/ComponentTypeIndex.h"

#include "engine/core/Component.h"

namespace engine {

void ComponentTypeIndex::Add(Component& component, std::type_index concreteType) {
    auto [entry, inserted] = listOfType.try_emplace(concreteType, static_cast<std::uint32_t>(lists.size()));
    if (inserted) lists.push_back({concreteType, {}});
    auto& members = lists[entry->second].members;
    component.typeList = entry->second;
    component.typeSlot = static_cast<std::uint32_t>(members.size());
    members.push_back(&component);
    ++count;
}

void ComponentTypeIndex::Remove(Component& component) {
    // The last member fills the gap, so order is not kept: removing A from A, B, C leaves C, B,
    // with C's slot now 0.
    auto& members = lists[component.typeList].members;
    Component* last = members.back();
    members[component.typeSlot] = last;
    last->typeSlot = component.typeSlot;
    members.pop_back();
    --count;
}

void ComponentTypeIndex::Collect(std::type_index query, Probe probe, std::vector<Component*>& found) const {
    auto& verdicts = verdictsOfQuery[query];
    // Verdicts run parallel to lists, which only grows, so earlier answers stay valid and classes
    // added since start as Unknown.
    verdicts.resize(lists.size(), Verdict::Unknown);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto& members = lists[i].members;
        // An empty list has no member to probe, so its verdict waits until one is registered.
        if (members.empty()) continue;
        if (verdicts[i] == Verdict::Unknown) {
            verdicts[i] = probe(*members.front()) ? Verdict::Matches : Verdict::DoesNotMatch;
        }
        if (verdicts[i] == Verdict::Matches) found.insert(found.end(), members.begin(), members.end());
    }
}

}  // namespace engine
