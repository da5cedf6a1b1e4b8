#pragma once

#include <string>

#include "state-machines/Fsm/FsmHelpers/StatesCollection.h"
#include "state-machines/Fsm/State.h"

namespace Brisko::Fsm {

// A composite state: it owns a nested level of states, and its own transitions take precedence over those of
// every state nested in it. It is never itself marked entered; entering it enters its nested start state.
// Must be owned by a std::shared_ptr before states are added to its nested level.
class StateHierarchical : public State {
public:
    StateHierarchical(FSM& fsm, std::string name);

    FsmHelpers::StatesCollection& StatesCollection() noexcept { return _statesCollection; }
    const FsmHelpers::StatesCollection& StatesCollection() const noexcept { return _statesCollection; }

    // "State: " followed by the name.
    std::string ToString() const override;

protected:
    // Enters the nested start state; throws std::logic_error when the nested level has none.
    void OnEnable() override;
    bool OnUpdate() override;
    // Exits every nested state in list order, entered or not.
    void OnDisable() override;

private:
    FsmHelpers::StatesCollection _statesCollection;
};

}  // namespace Brisko::Fsm
