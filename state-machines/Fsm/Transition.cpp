/*
 * Builds a transition and refuses a null target or condition, so a constructed one holds both.
 */
#include "state-machines/Fsm/Transition.h"

#include <utility>

#include "state-machines/Errors/ArgumentNullError.h"

namespace Brisko::Fsm {

Transition::Transition(std::shared_ptr<State> target, Conditions::ConditionPtr condition)
    : _target(std::move(target)), _condition(std::move(condition)) {
    // Tests the member because the move has already emptied the parameter.
    if (!_target) {
        throw ArgumentNullError("target");
    }
    if (!_condition) {
        throw ArgumentNullError("condition");
    }
}

}  // namespace Brisko::Fsm
