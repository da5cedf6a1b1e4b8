/*
 * Runs a state's three optional actions from its enable, update and disable hooks, skipping an
 * empty one.
 */
#include "state-machines/Fsm/StateSimple.h"

#include <utility>

namespace Brisko::Fsm {

StateSimple::StateSimple(std::string name, Action onEnableAction, Action onUpdateAction,
                         Action onDisableAction)
    : State(std::move(name)),
      _onEnableAction(std::move(onEnableAction)),
      _onUpdateAction(std::move(onUpdateAction)),
      _onDisableAction(std::move(onDisableAction)) {}

void StateSimple::OnEnable() {
    if (_onEnableAction) {
        _onEnableAction();
    }
}

bool StateSimple::OnUpdate() {
    // A true result ends the update here, so the update action runs only when this check reports
    // no transition.
    if (DoTransitionIfNeed()) {
        return true;
    }
    if (_onUpdateAction) {
        _onUpdateAction();
    }
    return false;
}

void StateSimple::OnDisable() {
    if (_onDisableAction) {
        _onDisableAction();
    }
}

}  // namespace Brisko::Fsm
