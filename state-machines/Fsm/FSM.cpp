/*
 * Steps a machine through its tree of states. Initialize selects the root start state and the
 * first Update enters it. After a transition, Update searches the tree for the enabled state and
 * makes it current. The destructor clears the transitions of remembered states that are still
 * alive, which breaks their ownership cycles.
 */
#include "state-machines/Fsm/FSM.h"

#include <stdexcept>
#include <utility>

#include "state-machines/Fsm/State.h"
#include "state-machines/Fsm/StateHierarchical.h"

namespace Brisko::Fsm {

// The root collection asks for the lifetime token while it is constructed, so _lifetime must stay
// declared before _statesCollection.
FSM::FSM() : _lifetime(std::make_shared<int>(0)), _statesCollection(*this, nullptr) {}

FSM::~FSM() {
    for (const auto& source : _transitionSources) {
        if (const auto state = source.lock()) {
            state->ClearTransitions();
        }
    }
}

void FSM::Dispose() {
    const auto& states = _statesCollection.List();
    for (std::size_t index = 0; index < states.size(); ++index) {
        // Holding a copy keeps the state alive through its own Dispose, even if that call removes
        // it from the list.
        const std::shared_ptr<State> state = states[index];
        state->Dispose();
    }
}

void FSM::Initialize() {
    _stateCurrent = _statesCollection.StateStartDefault();
    _mode = ModeEnum::Launched;
}

bool FSM::Update() {
    if (!_stateCurrent) {
        throw std::logic_error(
            "FSM::Update: the machine has no current state (not initialised, no start state "
            "chosen, or the last transition led to a state outside this machine)");
    }
    if (_isFirstUpdate) {
        _stateCurrent->StartState();
        // Cleared only after StartState returns, so if that throws, the next Update tries to enter
        // the state again.
        _isFirstUpdate = false;
        // A composite start state has just entered its own start state; step that one, as after a transition.
        if (const auto* composite = dynamic_cast<const StateHierarchical*>(_stateCurrent.get())) {
            std::shared_ptr<State> entered;
            if (composite->StatesCollection().TryGetStateRunning(entered)) {
                _stateCurrent = std::move(entered);
            }
        }
    }
    const std::shared_ptr<State> previous = _stateCurrent;
    if (!previous->UpdateState()) {
        return false;
    }
    std::shared_ptr<State> running;
    // If no state in the tree is enabled, running is null: the event still fires with a null new
    // state, and the next Update throws.
    _statesCollection.TryGetStateRunning(running);
    _stateCurrent = std::move(running);
    _onStateChange.Raise(previous.get(), _stateCurrent.get());
    return true;
}

void FSM::RememberTransitionSource(const std::shared_ptr<State>& state) {
    _transitionSources.push_back(state);
}

}  // namespace Brisko::Fsm
