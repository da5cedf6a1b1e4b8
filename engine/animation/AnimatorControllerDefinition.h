#pragma once

// What content (or code) writes to describe an animator controller; AnimatorController::Create checks
// it and compiles it.

#include <string>
#include <vector>

#include "engine/animation/AnimatorTypes.h"

namespace engine {

struct AnimatorControllerDefinition {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // Empty: the first state.
    std::string defaultState;
};

}  // namespace engine
