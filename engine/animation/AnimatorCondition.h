#pragma once

// A test over one parameter that a transition needs: Greater and Less for floats and ints, Equals and
// NotEquals for ints, True and False for bools, Trigger for triggers (the transition consumes it).

#include <string>

namespace engine {

enum class AnimatorConditionMode { Greater, Less, Equals, NotEquals, True, False, Trigger };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    std::string parameter;
    float threshold = 0.0f;
};

}  // namespace engine
