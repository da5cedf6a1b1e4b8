#pragma once

#include <memory>

#include "state-machines/Conditions/ICondition.h"

namespace Brisko::Fsm {

class State;

// A guarded edge to a target state; the condition may be shared with other transitions.
class Transition {
public:
    // Throws ArgumentNullError("target") or, with a target, ArgumentNullError("condition").
    Transition(std::shared_ptr<State> target, Conditions::ConditionPtr condition);

    const std::shared_ptr<State>& Target() const noexcept { return _target; }
    const Conditions::ConditionPtr& Condition() const noexcept { return _condition; }

private:
    std::shared_ptr<State> _target;
    Conditions::ConditionPtr _condition;
};

}  // namespace Brisko::Fsm
