#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "state-machines/Fsm/FsmHelpers/TransitionsHelper.h"
#include "state-machines/Fsm/State.h"

namespace Brisko::Fsm::FsmHelpers {

// One level of states: the machine's root level or the nested level of a composite state, with its start
// state, its transition builder and lookups by exact class and name. It accepts repeated states and names.
class StatesCollection {
public:
    StatesCollection(FSM& fsm, StateHierarchical* stateHierarchicalOwner);

    StatesCollection(const StatesCollection&) = delete;
    StatesCollection& operator=(const StatesCollection&) = delete;

    const std::vector<std::shared_ptr<State>>& List() const noexcept { return _list; }
    const std::shared_ptr<State>& StateStartDefault() const noexcept { return _stateStartDefault; }
    TransitionsHelper& Transitions() noexcept { return _transitions; }
    StateHierarchical* StateHierarchicalOwner() const noexcept { return _stateHierarchicalOwner; }
    bool IsThisStatesInContainer() const noexcept { return _stateHierarchicalOwner != nullptr; }

    // The machine this level belongs to; none once that machine is gone.
    FSM* Fsm() const noexcept;

    // Appends the state (throws ArgumentNullError("state") for none); on a nested level it becomes the
    // state's parent level.
    StatesCollection& Add(std::shared_ptr<State> state, bool isStartState = false);
    StatesCollection& Add(std::string name, Action onEnableAction, Action onUpdateAction,
                          Action onDisableAction, bool isStartState = false);
    // Returns the new composite state (not the collection); it is not made the start state.
    std::shared_ptr<StateHierarchical> AddHierarchical(std::string id);

    // The state need not be in the list.
    StatesCollection& SetStartState(std::shared_ptr<State> state);
    StatesCollection& SetStartState(const std::string& idStateSimple);
    template <class T>
    StatesCollection& SetStartState(const std::string& idStateSimple);

    // Removes the first occurrence; transitions to the state, its parent and the start-state choice stay.
    StatesCollection& Remove(const std::shared_ptr<State>& state);
    StatesCollection& Remove(const std::string& idStateSimple);
    template <class T>
    StatesCollection& Remove(const std::string& name);

    // The one state of exactly this class (not a derived one) with exactly this name, on this level only.
    // Throws InvalidOperationError when several match.
    bool TryGetState(const std::type_info& type, std::shared_ptr<State>& result,
                     const std::string& name) const;
    template <class T>
    bool TryGetState(std::shared_ptr<T>& result, const std::string& name) const;
    bool TryGetState(std::shared_ptr<StateSimple>& result, const std::string& name) const;

    std::shared_ptr<State> GetState(const std::type_info& type, const std::string& name) const;
    template <class T>
    std::shared_ptr<T> GetState(const std::string& name) const;
    std::shared_ptr<StateSimple> GetState(const std::string& idStateSimple) const;
    std::shared_ptr<StateHierarchical> GetStateHierarchical(const std::string& name) const;

    // For a nested level: the level that holds its owner. Throws std::logic_error on the root level.
    StatesCollection& GetParentStatesCollection() const;

private:
    friend class Brisko::Fsm::FSM;

    // The first entered state in list order, searching depth-first into composite states.
    bool TryGetStateRunning(std::shared_ptr<State>& result) const;

    FSM* _fsm;
    std::weak_ptr<void> _fsmLifetime;
    StateHierarchical* _stateHierarchicalOwner;
    std::vector<std::shared_ptr<State>> _list;
    std::shared_ptr<State> _stateStartDefault;
    TransitionsHelper _transitions;
};

template <class T>
StatesCollection& StatesCollection::SetStartState(const std::string& idStateSimple) {
    return SetStartState(GetState<T>(idStateSimple));
}

template <class T>
StatesCollection& StatesCollection::Remove(const std::string& name) {
    return Remove(GetState<T>(name));
}

template <class T>
bool StatesCollection::TryGetState(std::shared_ptr<T>& result, const std::string& name) const {
    std::shared_ptr<State> found;
    const bool exists = TryGetState(typeid(T), found, name);
    result = std::static_pointer_cast<T>(std::move(found));
    return exists;
}

template <class T>
std::shared_ptr<T> StatesCollection::GetState(const std::string& name) const {
    return std::static_pointer_cast<T>(GetState(typeid(T), name));
}

template <class T>
TransitionsHelper& TransitionsHelper::From(const std::string& idState) {
    _from = _statesCollection->GetState<T>(idState);
    return *this;
}

template <class T>
TransitionsHelper& TransitionsHelper::To(const std::string& idState) {
    _to = _statesCollection->GetState<T>(idState);
    return *this;
}

}  // namespace Brisko::Fsm::FsmHelpers
