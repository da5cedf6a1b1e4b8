#pragma once

// A development view: placed beside a component that implements IFsmContainer, it shows that component's
// machine's current state and last transition as texts.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/IFsmContainer.h"
#include "state-machines/Fsm/StateChangeEvent.h"

namespace Brisko::Fsm {

class FsmDebugView : public engine::Component {
public:
    const std::string& StateCurrentString() const { return stateCurrentString; }
    // "{0} => {1}": the state left and the state entered by the last transition.
    const std::string& TransitionText() const { return transition; }
    // The text of the state the last transition left; none when it had none.
    const std::optional<std::string>& StatePreviousName() const { return _statePreviousName; }
    FSM* ObservedFsm() const { return _fsm; }

    // The machine's state-change handler; an absent state reads as empty text.
    void OnTransition(State* statePrevious, State* stateCurrent);

protected:
    // Takes the first IFsmContainer on this object; one without a machine yet is an error.
    void Start() override;
    void OnDestroy() override;

private:
    std::string stateCurrentString;
    std::string transition;
    std::optional<std::string> _statePreviousName;
    FSM* _fsm = nullptr;
    // Whose machine it observes, so the handler is only removed from a machine that still exists.
    engine::Ref<IFsmContainer> _container;
    StateChangeEvent::HandlerId _handler = 0;
};

}  // namespace Brisko::Fsm
