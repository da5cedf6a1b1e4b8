#pragma once

// A value over time through keys joined by cubic Hermite segments; held constant outside the keys.

#include <cstddef>
#include <vector>

#include "engine/math/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time; keys at equal times keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    // Flat tangents at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 for an empty curve; the nearest end key's value outside the key range.
    float Evaluate(float time) const;
    // Inserts in time order and returns the key's index.
    std::size_t AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    std::size_t Length() const { return keys.size(); }

private:
    std::vector<Keyframe> keys;
};

}  // namespace engine
