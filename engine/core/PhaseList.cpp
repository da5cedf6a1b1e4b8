#include "engine/core/PhaseList.h"

#include "engine/core/CallbackFailure.h"
#include "engine/core/CallbackOwner.h"
#include "engine/core/Component.h"

namespace engine {

namespace {

// Puts back the owner that was current before the run, however the run ends.
class OuterOwner {
public:
    OuterOwner() : outer(detail::callbackOwnerSlot) {}
    OuterOwner(const OuterOwner&) = delete;
    OuterOwner& operator=(const OuterOwner&) = delete;
    ~OuterOwner() { detail::callbackOwnerSlot = outer; }

private:
    Object* outer;
};

}  // namespace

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

// The hot loop of a frame: one virtual call per member, the owner set in place (RunCallback's work
// without its calls), and the exception path kept out of the way.
template <void (Component::*callback)()>
void PhaseList::RunEach(const char* name) {
    const OuterOwner restore;
    const std::size_t end = members.size();
    for (std::size_t i = 0; i < end; ++i) {
        Component* member = members[i];
        if (!member) continue;
        detail::callbackOwnerSlot = member;
        try {
            (member->*callback)();
        } catch (...) {
            ReportCallbackFailure(member, name);
        }
    }
}

void PhaseList::Run() {
    if (holes > 0) CloseHoles();
    switch (phase) {
        case Phase::FixedUpdate:
            RunEach<&Component::FixedUpdate>("FixedUpdate");
            break;
        case Phase::Update:
            RunEach<&Component::Update>("Update");
            break;
        case Phase::LateUpdate:
            RunEach<&Component::LateUpdate>("LateUpdate");
            break;
        case Phase::None:
            break;
    }
}

}  // namespace engine
