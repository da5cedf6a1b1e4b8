#include "engine/core/PhaseList.h"

#include "engine/core/Component.h"

namespace engine {

void PhaseList::Add(Component& component) {
    component.phaseSlots[slot] = static_cast<std::int32_t>(members.size());
    members.push_back(&component);
}

void PhaseList::Remove(Component& component) {
    auto& position = component.phaseSlots[slot];
    members[static_cast<std::size_t>(position)] = nullptr;
    position = -1;
    ++holes;
}

void PhaseList::CloseHoles() {
    std::size_t kept = 0;
    for (Component* member : members) {
        if (!member) continue;
        member->phaseSlots[slot] = static_cast<std::int32_t>(kept);
        members[kept++] = member;
    }
    members.resize(kept);
    holes = 0;
}

void PhaseList::Run() {
    if (holes > 0) CloseHoles();
    const std::size_t end = members.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (Component* member = members[i]) member->RunPhase(phase);
    }
}

}  // namespace engine
