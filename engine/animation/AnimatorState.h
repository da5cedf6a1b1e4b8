#pragma once

// One state of an animator controller: a clip of `length` seconds played at `speed`, looping or not,
// with the events it raises along the way.

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine {

struct AnimatorState {
    std::string name;
    float speed = 1.0f;
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
