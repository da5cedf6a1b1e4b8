#pragma once

// A named call that a state makes when its playback passes a normalized time (0 = start, 1 = end of
// one cycle); components on the animator's object receive it by name.

#include <string>

namespace engine {

struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string functionName;
};

}  // namespace engine
