#pragma once

// Follows one machine's state changes as texts, for development views: the current state and the last
// transition, "{0} => {1}" filled with the texts of the state left and the state entered (an absent
// state reads as empty). It does not own the machine: when the machine dies first, Forget the watch
// so it never reaches the machine again.

#include <functional>
#include <memory>
#include <string>

#include "state-machines/Fsm/StateChangeEvent.h"

namespace Brisko::Fsm {

class FSM;
class State;

class FsmWatch {
public:
    // Called with the new transition text after each of the machine's transitions.
    using TransitionHandler = std::function<void(const std::string& transition)>;

    explicit FsmWatch(FSM& fsm, TransitionHandler onTransition = {});
    // Removes its handler from the machine unless it was forgotten.
    ~FsmWatch();
    FsmWatch(const FsmWatch&) = delete;
    FsmWatch& operator=(const FsmWatch&) = delete;

    // The machine is gone or going: stop observing without touching it.
    void Forget() noexcept;

    // Null once forgotten.
    FSM* Fsm() const noexcept { return _fsm; }
    const std::string& StateCurrent() const noexcept { return _texts->stateCurrent; }
    // Empty until the first transition seen.
    const std::string& Transition() const noexcept { return _texts->transition; }

    static std::string TextOf(const State* state);
    static std::string TransitionText(const State* previous, const State* current);

private:
    // Shared with the machine's handler, so a handler left on a machine that outlived a forgotten
    // watch writes here and never into a destroyed watch.
    struct Texts {
        TransitionHandler onTransition;
        std::string stateCurrent;
        std::string transition;
    };

    FSM* _fsm;
    StateChangeEvent::HandlerId _handler = 0;
    std::shared_ptr<Texts> _texts;
};

}  // namespace Brisko::Fsm
