#pragma once

// One key of an animation curve: a value at a time, with the slopes arriving at and leaving it.

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // An infinite tangent makes the curve hold the left key's value across the segment (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend constexpr bool operator==(const Keyframe& a, const Keyframe& b) = default;
};

}  // namespace engine
