#pragma once

// Scalar helpers shared by the whole engine: angles are in degrees unless a name says otherwise.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
// Smallest length a direction may have and still be normalised.
inline constexpr float kNormalizeEpsilon = 1e-5f;

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Where value lies between a and b, clamped to [0, 1]; equal ends give 0.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float difference = target - current;
    if ((difference < 0.0f ? -difference : difference) <= maxDelta) {
        return target;
    }
    return current + (difference < 0.0f ? -maxDelta : maxDelta);
}

constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Equal within a tolerance that scales with the operands, so large values compare sensibly.
inline bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, 1e-6f);
}

// Wraps t into [0, length); rounding that lands on an end gives 0.
inline float Repeat(float t, float length) {
    const float wrapped = t - std::floor(t / length) * length;
    return (wrapped < 0.0f || wrapped >= length) ? 0.0f : wrapped;
}

inline float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

// Shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

// Hermite ease between from and to as t runs over [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
    const float s = Clamp01(t);
    return LerpUnclamped(from, to, s * s * (3.0f - 2.0f * s));
}

// Critically damped spring towards target; velocity is the caller's state between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace engine::Mathf
