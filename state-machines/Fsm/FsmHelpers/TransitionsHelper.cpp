/*
 * Builds, looks up and removes transitions between the states of one level. From and To variants
 * only store a pair; Set, IsExist, Get and Remove then act on that pair and clear it, so the next
 * chain starts empty. Name variants resolve through the owning collection at once, while Set hands
 * the new transition to the source state, which keeps it.
 */
#include "state-machines/Fsm/FsmHelpers/TransitionsHelper.h"

#include <stdexcept>
#include <utility>

#include "state-machines/Conditions/Condition.h"
#include "state-machines/Errors/InvalidOperationError.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/StateHierarchical.h"
#include "state-machines/Fsm/StateSimple.h"
#include "state-machines/Fsm/Transition.h"

namespace Brisko::Fsm::FsmHelpers {

TransitionsHelper::TransitionsHelper(FsmHelpers::StatesCollection& statesCollection)
    : _statesCollection(&statesCollection) {}

TransitionsHelper& TransitionsHelper::From(std::shared_ptr<State> state) {
    _from = std::move(state);
    return *this;
}

TransitionsHelper& TransitionsHelper::From(const std::string& idStateSimple) {
    _from = _statesCollection->GetState(idStateSimple);
    return *this;
}

TransitionsHelper& TransitionsHelper::FromStateHierarchical(const std::string& idState) {
    return From<StateHierarchical>(idState);
}

TransitionsHelper& TransitionsHelper::FromThis() {
    StateHierarchical* const owner = _statesCollection->StateHierarchicalOwner();
    // Locking the weak reference gives shared ownership without creating a second control block;
    // it yields null when no shared_ptr owns the composite, which the check below reports.
    _from = owner != nullptr ? owner->weak_from_this().lock() : nullptr;
    if (owner != nullptr && !_from) {
        throw std::logic_error("TransitionsHelper::FromThis: the composite " + owner->ToString() +
                               " must be owned by a std::shared_ptr");
    }
    return *this;
}

TransitionsHelper& TransitionsHelper::To(std::shared_ptr<State> state) {
    _to = std::move(state);
    return *this;
}

TransitionsHelper& TransitionsHelper::To(const std::string& idStateSimple) {
    _to = _statesCollection->GetState(idStateSimple);
    return *this;
}

TransitionsHelper& TransitionsHelper::ToStateHierarchical(const std::string& idState) {
    return To<StateHierarchical>(idState);
}

TransitionsHelper& TransitionsHelper::Set(Conditions::ConditionPtr condition) {
    // Built before the source is checked, so a missing target or condition is reported first and
    // the message below can rely on a target.
    auto transition = std::make_shared<Transition>(_to, std::move(condition));
    if (!_from) {
        throw InvalidOperationError("TransitionsHelper::Set: no source state chosen for the transition to " +
                                    _to->ToString());
    }
    // Read before the append, since afterwards the list is never empty. The machine is told of a
    // source only when its list goes from empty to one entry, not for its second or third
    // transition.
    const bool firstTransition = _from->TransitionsList().empty();
    _from->AddTransition(std::move(transition));
    if (FSM* const fsm = _statesCollection->Fsm(); fsm != nullptr && firstTransition) {
        fsm->RememberTransitionSource(_from);
    }
    Reset();
    return *this;
}

TransitionsHelper& TransitionsHelper::Set(const Conditions::Predicate& condition) {
    return Set(Conditions::Condition::Get(condition));
}

bool TransitionsHelper::IsExist() {
    const bool exists = Find() != nullptr;
    Reset();
    return exists;
}

std::shared_ptr<Transition> TransitionsHelper::Get() {
    auto transition = Find();
    Reset();
    return transition;
}

void TransitionsHelper::Remove() {
    // A match implies that the source equals a listed state, so it can be dereferenced here.
    if (const auto transition = Find()) {
        _from->RemoveTransition(transition.get());
    }
    Reset();
}

void TransitionsHelper::Reset() noexcept {
    _from = nullptr;
    _to = nullptr;
}

// Compares states by identity, not by name. A source outside this level's list gives null even if
// it has such a transition; among several to the same target, the first declared wins.
std::shared_ptr<Transition> TransitionsHelper::Find() const {
    for (const auto& state : _statesCollection->List()) {
        if (state != _from) {
            continue;
        }
        for (const auto& transition : state->TransitionsList()) {
            if (transition->Target() == _to) {
                return transition;
            }
        }
    }
    return nullptr;
}

}  // namespace Brisko::Fsm::FsmHelpers
