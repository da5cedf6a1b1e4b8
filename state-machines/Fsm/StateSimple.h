#pragma once

#include <string>

#include "state-machines/Fsm/State.h"

namespace Brisko::Fsm {

// A state made of three optional actions. Its update checks the transitions once more before the update
// action, so within one step its conditions are evaluated twice when the first pass finds none true.
class StateSimple : public State {
public:
    StateSimple(std::string name, Action onEnableAction, Action onUpdateAction, Action onDisableAction);

protected:
    void OnEnable() override;
    bool OnUpdate() override;
    void OnDisable() override;

private:
    Action _onEnableAction;
    Action _onUpdateAction;
    Action _onDisableAction;
};

}  // namespace Brisko::Fsm
