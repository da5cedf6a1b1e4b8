/*
 * Evaluates a curve from keys held in time order, which both the constructor and AddKey keep up
 * and the binary search in Evaluate depends on. Evaluate deals with the empty curve and times
 * outside the keys itself, and hands HermiteSegment only times between two neighbouring keys.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float HermiteSegment(const Keyframe& start, const Keyframe& end, float time) {
    // A tangent that is not finite makes a step: the start value holds until the next key takes
    // over.
    if (!std::isfinite(start.outTangent) || !std::isfinite(end.inTangent)) {
        return start.value;
    }
    const float span = end.time - start.time;
    const float s = (time - start.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * start.value + (s3 - 2.0f * s2 + s) * span * start.outTangent +
           (-2.0f * s3 + 3.0f * s2) * end.value + (s3 - s2) * span * end.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyList) : keys(std::move(keyList)) {
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope falls back to 0.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve{{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    // The negated test also sends a NaN time to the first key.
    if (!(time > keys.front().time)) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // Finds the first key strictly later than time, so the segment never has zero length. Among
    // keys at equal times the last one starts the segment, which makes a jump there.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    return HermiteSegment(*std::prev(next), *next, time);
}

std::size_t AnimationCurve::AddKey(Keyframe key) {
    // Looks past keys at the same time, so a new key goes after them, the order the stable sort
    // also gives.
    const auto position = std::upper_bound(keys.begin(), keys.end(), key, EarlierThan);
    return static_cast<std::size_t>(std::distance(keys.begin(), keys.insert(position, key)));
}

}  // namespace engine
