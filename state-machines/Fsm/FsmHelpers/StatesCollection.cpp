/*
 * Holds the states of one level, either the machine's root or the inside of a composite, and finds
 * them by class and name. Levels nest through composites: adding a state to a composite's level
 * sets its parent, GetParentStatesCollection goes up, and TryGetStateRunning searches down. The
 * machine is kept as a plain pointer beside a weak lifetime token, so Fsm() returns null once the
 * machine is gone.
 */
#include "state-machines/Fsm/FsmHelpers/StatesCollection.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "state-machines/Errors/ArgumentNullError.h"
#include "state-machines/Errors/InvalidOperationError.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/ShortClassName.h"
#include "state-machines/Fsm/StateHierarchical.h"
#include "state-machines/Fsm/StateSimple.h"

namespace Brisko::Fsm::FsmHelpers {
namespace {

// weak_from_this is empty until a shared_ptr owns the composite, which is still so inside its
// constructor, so states can be added only afterwards. The cast back is valid because the pointer
// came from a StateHierarchical.
std::shared_ptr<StateHierarchical> SharedOwner(StateHierarchical& owner) {
    const std::shared_ptr<State> shared = owner.weak_from_this().lock();
    if (!shared) {
        throw std::logic_error("The composite " + owner.ToString() +
                               " must be owned by a std::shared_ptr before states are added to it");
    }
    return std::static_pointer_cast<StateHierarchical>(shared);
}

}  // namespace

StatesCollection::StatesCollection(FSM& fsm, StateHierarchical* stateHierarchicalOwner)
    : _fsm(&fsm),
      _fsmLifetime(fsm.LifetimeToken()),
      _stateHierarchicalOwner(stateHierarchicalOwner),
      _transitions(*this) {}

FSM* StatesCollection::Fsm() const noexcept {
    return _fsmLifetime.expired() ? nullptr : _fsm;
}

StatesCollection& StatesCollection::Add(std::shared_ptr<State> state, bool isStartState) {
    if (!state) {
        throw ArgumentNullError("state");
    }
    // The parent is set before the list changes, so a composite that is not yet shared throws and
    // leaves the list as it was.
    if (_stateHierarchicalOwner != nullptr) {
        state->SetParent(SharedOwner(*_stateHierarchicalOwner));
    }
    // Duplicates are not filtered: a state added twice is listed twice, and a lookup by its class
    // and name then throws.
    _list.push_back(state);
    // A later start state replaces an earlier one.
    if (isStartState) {
        _stateStartDefault = std::move(state);
    }
    return *this;
}

StatesCollection& StatesCollection::Add(std::string name, Action onEnableAction, Action onUpdateAction,
                                        Action onDisableAction, bool isStartState) {
    return Add(State::Simple(std::move(name), std::move(onEnableAction), std::move(onUpdateAction),
                             std::move(onDisableAction)),
               isStartState);
}

std::shared_ptr<StateHierarchical> StatesCollection::AddHierarchical(std::string id) {
    FSM* const fsm = Fsm();
    if (fsm == nullptr) {
        throw std::logic_error("StatesCollection::AddHierarchical(\"" + id +
                               "\"): the machine of this level is gone");
    }
    // make_shared establishes the ownership that SharedOwner requires, so the caller can add
    // states to the returned composite at once.
    auto state = std::make_shared<StateHierarchical>(*fsm, std::move(id));
    Add(state, false);
    return state;
}

// Null is accepted and leaves the level without a start state; membership in the list is not
// checked.
StatesCollection& StatesCollection::SetStartState(std::shared_ptr<State> state) {
    _stateStartDefault = std::move(state);
    return *this;
}

StatesCollection& StatesCollection::SetStartState(const std::string& idStateSimple) {
    return SetStartState(GetState(idStateSimple));
}

// Erases the first occurrence and ignores a state that is not listed. The start state and the
// removed state's parent are left untouched.
StatesCollection& StatesCollection::Remove(const std::shared_ptr<State>& state) {
    const auto found = std::find(_list.begin(), _list.end(), state);
    if (found != _list.end()) {
        _list.erase(found);
    }
    return *this;
}

StatesCollection& StatesCollection::Remove(const std::string& idStateSimple) {
    return Remove(GetState(idStateSimple));
}

// Matches the exact run-time class, so an object of a derived class does not count, and looks at
// this level only. Two states named "Idle" are fine if their classes differ, but throw if they
// share the requested class.
bool StatesCollection::TryGetState(const std::type_info& type, std::shared_ptr<State>& result,
                                   const std::string& name) const {
    result = nullptr;
    for (const auto& state : _list) {
        if (typeid(*state) != type || state->Name() != name) {
            continue;
        }
        // The loop continues after the first match precisely to detect a second one.
        if (result) {
            throw InvalidOperationError("StatesCollection: more than one state of class " +
                                        ShortClassName(type) + " named \"" + name + "\"");
        }
        result = state;
    }
    return result != nullptr;
}

bool StatesCollection::TryGetState(std::shared_ptr<StateSimple>& result, const std::string& name) const {
    return TryGetState<StateSimple>(result, name);
}

std::shared_ptr<State> StatesCollection::GetState(const std::type_info& type, const std::string& name) const {
    std::shared_ptr<State> result;
    TryGetState(type, result, name);
    return result;
}

std::shared_ptr<StateSimple> StatesCollection::GetState(const std::string& idStateSimple) const {
    return GetState<StateSimple>(idStateSimple);
}

std::shared_ptr<StateHierarchical> StatesCollection::GetStateHierarchical(const std::string& name) const {
    return GetState<StateHierarchical>(name);
}

StatesCollection& StatesCollection::GetParentStatesCollection() const {
    if (_stateHierarchicalOwner == nullptr) {
        throw std::logic_error(
            "StatesCollection::GetParentStatesCollection: the root level has no parent level");
    }
    // A composite without a parent sits at the root, so the level above it is the machine's own
    // collection.
    if (const auto parent = _stateHierarchicalOwner->GetParent()) {
        return parent->StatesCollection();
    }
    FSM* const fsm = Fsm();
    if (fsm == nullptr) {
        throw std::logic_error(
            "StatesCollection::GetParentStatesCollection: the machine of this level is gone");
    }
    return fsm->StatesCollection();
}

// Searches depth-first in list order. A state's own flag is tested before its inner level, so an
// enabled composite is returned itself, while a disabled one is still searched for an enabled
// state inside.
bool StatesCollection::TryGetStateRunning(std::shared_ptr<State>& result) const {
    for (const auto& state : _list) {
        if (state->IsEnable()) {
            result = state;
            return true;
        }
        if (const auto* composite = dynamic_cast<const StateHierarchical*>(state.get())) {
            if (composite->StatesCollection().TryGetStateRunning(result)) {
                return true;
            }
        }
    }
    // Clears whatever the caller passed in, so a failed search cannot leave an old state in
    // result.
    result = nullptr;
    return false;
}

}  // namespace Brisko::Fsm::FsmHelpers
