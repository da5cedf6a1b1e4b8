/*
 * Makes a state out of a nested level of states: entering it starts the level's start state, and
 * leaving it disables the nested states in list order.
 */
#include "state-machines/Fsm/StateHierarchical.h"

#include <stdexcept>
#include <utility>

namespace Brisko::Fsm {

StateHierarchical::StateHierarchical(FSM& fsm, std::string name)
    : State(std::move(name)), _statesCollection(fsm, this) {}

std::string StateHierarchical::ToString() const {
    return "State: " + Name();
}

void StateHierarchical::OnEnable() {
    const std::shared_ptr<State> start = _statesCollection.StateStartDefault();
    if (!start) {
        throw std::logic_error("Entering the composite " + ToString() +
                               ": its nested level has no start state");
    }
    start->StartState();
}

// False lets the nested state's own step continue after its parent was asked.
bool StateHierarchical::OnUpdate() {
    return false;
}

void StateHierarchical::OnDisable() {
    const auto& states = _statesCollection.List();
    for (std::size_t index = 0; index < states.size(); ++index) {
        // The copy keeps the state alive while its exit work runs, even if that work alters the
        // list.
        const std::shared_ptr<State> state = states[index];
        state->Disable();
    }
}

}  // namespace Brisko::Fsm
