/*
 * Maps linear progress to eased progress. EvaluateEase settles the ends itself and hands only
 * values strictly between 0 and 1 to EaseInside, whose switch picks the formula. The formulas rely
 * on that range: some miss 0 or 1 slightly at the ends, and the circular ones could take the root
 * of a negative number outside it. In-out curves join an in half and an out half at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float backOvershoot = 1.70158f;
constexpr float backInOutOvershoot = backOvershoot * 1.525f;
// Used as radians per unit of 10t: a full wave takes 3 units, which is 0.3 of t. The in-out factor
// below gives 4.5 units of 20t, or 0.225.
constexpr float elasticPeriod = 2.0f * Mathf::PI / 3.0f;
constexpr float elasticInOutPeriod = 2.0f * Mathf::PI / 4.5f;

float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

float InPower(float t, int exponent) {
    return Power(t, exponent);
}
float OutPower(float t, int exponent) {
    return 1.0f - Power(1.0f - t, exponent);
}
float InOutPower(float t, int exponent) {
    // The factor makes the first half end at 0.5. With exponent 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125, and t = 0.75 takes the line below for 1 - 0.25 / 2 = 0.875.
    if (t < 0.5f) return Power(2.0f, exponent - 1) * Power(t, exponent);
    return 1.0f - Power(-2.0f * t + 2.0f, exponent) / 2.0f;
}

// Four parabolas of equal strength whose low points lie at 0, 0.75, 0.9375 and 0.984375.
// Neighbours meet at 1, as at t = 1 / 2.75, where 7.5625 * t * t is 1.
float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1.0f / span) return strength * t * t;
    if (t < 2.0f / span) {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

float EaseInside(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Mathf::PI / 2.0f);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // At t = 0 this would be about 0.001 instead of 0, which is why EvaluateEase pins the
            // ends.
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBack:
            // Drops below 0 before rising: t = 0.5 gives about 0.338 - 0.425 = -0.088.
            return (backOvershoot + 1.0f) * t * t * t - backOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (backOvershoot + 1.0f) * u * u * u + backOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = backInOutOvershoot;
            if (t < 0.5f) return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * elasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * elasticPeriod) + 1.0f;
        case Ease::InOutElastic: {
            // The shift makes the wave -1 at t = 0.5, where both halves then give 0.5.
            const float wave = std::sin((20.0f * t - 11.125f) * elasticInOutPeriod);
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * wave) / 2.0f
                            : std::pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half replays OutBounce at double speed and half height: t = 0.25 gives (1 -
            // OutBounce(0.5)) / 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no named ease, which is then treated as linear.
    return t;
}

}  // namespace

// Accepts any t. The negated first test also catches NaN, for which t > 0 is false, and returns 0.
float EvaluateEase(Ease ease, float t) {
    // The ends are pinned so every tween lands exactly on its start and end values.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return EaseInside(ease, t);
}

}  // namespace engine
