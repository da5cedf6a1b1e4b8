/*
 * Adds a fading sine wave, scaled by the punch vector, to the value read at the start. The
 * constructor checks the shape of the wave, and Apply computes each offset afresh from the
 * progress.
 */
#include "engine/tween/PunchTween.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

PunchTween::PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       double duration, int vibrato, float elasticity)
    : TweenCore(duration),
      getter(std::move(getter)),
      setter(std::move(setter)),
      punch(punch),
      vibrato(vibrato),
      elasticity(elasticity) {
    if (vibrato < 1) {
        throw std::invalid_argument("Tween Punch: vibrato " + std::to_string(vibrato) + " is not at least 1");
    }
    // The negated test also rejects NaN, which fails both comparisons.
    if (!(elasticity >= 0.0f && elasticity <= 1.0f)) {
        throw std::invalid_argument("Tween Punch: elasticity " + std::to_string(elasticity) +
                                    " is outside [0, 1]");
    }
}

void PunchTween::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
}

void PunchTween::Start() {
    startValue = getter();
}

void PunchTween::Apply(int, float progress) {
    const float t = Eased(progress);
    if (t <= 0.0f || t >= 1.0f) {
        setter(startValue);
        return;
    }
    // With vibrato 10 and elasticity 0.5, t = 0.025 gives a sine of 1 and 0.975 of the punch; t =
    // 0.075 gives -1, halved, so -0.4625 of it.
    float swing = std::sin(2.0f * Mathf::PI * static_cast<float>(vibrato) * t);
    if (swing < 0.0f) swing *= elasticity;
    setter(startValue + punch * (swing * (1.0f - t)));
}

}  // namespace engine
