/*
 * Keeps the texts of a machine's current state and last transition up to date through a handler on
 * its state-change event. The handler updates both texts before calling the optional callback.
 */
#include "state-machines/Fsm/FsmWatch.h"

#include <utility>

#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/State.h"

namespace Brisko::Fsm {

FsmWatch::FsmWatch(FSM& fsm, TransitionHandler onTransition)
    : _fsm(&fsm),
      _texts(std::make_shared<Texts>(Texts{std::move(onTransition), TextOf(fsm.StateCurrent()), {}})) {
    // Captures the shared texts rather than this, so the handler stays valid after the watch is
    // destroyed.
    _handler = fsm.OnStateChange().Add([texts = _texts](State* previous, State* current) {
        texts->stateCurrent = TextOf(current);
        texts->transition = TransitionText(previous, current);
        if (texts->onTransition) texts->onTransition(texts->transition);
    });
}

FsmWatch::~FsmWatch() {
    if (_fsm) _fsm->OnStateChange().Remove(_handler);
}

void FsmWatch::Forget() noexcept {
    _fsm = nullptr;
}

std::string FsmWatch::TextOf(const State* state) {
    return state ? state->ToString() : std::string();
}

std::string FsmWatch::TransitionText(const State* previous, const State* current) {
    return TextOf(previous) + " => " + TextOf(current);
}

}  // namespace Brisko::Fsm
