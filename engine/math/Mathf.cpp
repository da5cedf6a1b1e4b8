/*
 * Eases a scalar towards a target over successive frames, carrying the speed between calls in the
 * caller's velocity.
 */
#include "engine/math/Mathf.h"

namespace engine::Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Time-step-stable approximation of a critically damped spring.
    const float time = std::max(0.0001f, smoothTime);
    // The floor on time above keeps omega finite when smoothTime is zero.
    const float omega = 2.0f / time;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Capping the gap bounds the speed: maxSpeed 10 and time 0.5 chase at most 5 units.
    const float maxChange = maxSpeed * time;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace engine::Mathf
