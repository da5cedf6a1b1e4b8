/*
 * Copies a state machine's current state and last transition into strings that can be read without
 * touching the machine. Start finds the machine and subscribes, each state change then rewrites
 * the strings through OnTransition, and OnDestroy ends the subscription.
 */
#include "foundation/debug/FsmDebugView.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "state-machines/Fsm/State.h"

namespace Brisko::Fsm {

namespace {

std::string TextOf(const State* state) {
    return state ? state->ToString() : std::string();
}

}  // namespace

void FsmDebugView::Start() {
    IFsmContainer* container = GetComponent<IFsmContainer>();
    const std::string where = "FsmDebugView on '" + GetGameObject().Path() + "'";
    if (!container) throw std::logic_error(where + ": no component on the object implements IFsmContainer");
    FSM* fsm = container->Fsm();
    if (!fsm) throw std::logic_error(where + ": the IFsmContainer has built no machine yet");
    _container = container;
    _fsm = fsm;
    _statePreviousName = "";
    transition = "";
    stateCurrentString = TextOf(_fsm->StateCurrent());
    _handler = _fsm->OnStateChange().Add(
        [this](State* previous, State* current) { OnTransition(previous, current); });
}

void FsmDebugView::OnTransition(State* statePrevious, State* stateCurrent) {
    _statePreviousName = statePrevious ? std::optional<std::string>(statePrevious->ToString()) : std::nullopt;
    stateCurrentString = TextOf(stateCurrent);
    // With no previous state the stored name is none, but the text still has its arrow, as in " =>
    // State: Idle".
    transition = _statePreviousName.value_or("") + " => " + stateCurrentString;
}

void FsmDebugView::OnDestroy() {
    // A zero handler means Start never subscribed. The pointers are compared without touching the
    // old machine, which may be gone.
    if (_handler == 0 || !_container || _container->Fsm() != _fsm) return;
    _fsm->OnStateChange().Remove(_handler);
    _handler = 0;
}

}  // namespace Brisko::Fsm
