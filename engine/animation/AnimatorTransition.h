#pragma once

// A move from one state (or from any state, when `fromAnyState` is set) to another, taken when all its
// conditions hold and, if it has one, its exit time has been reached. Any-state transitions come first,
// then the current state's own, each in the order written.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

struct AnimatorTransition {
    bool fromAnyState = false;
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Normalized time of the source state; on a looping state below 1 it is reached once per cycle.
    std::optional<float> exitTime;
    // An any-state transition may re-enter the state it leads to (restarting it).
    bool canTransitionToSelf = true;
};

}  // namespace engine
