#pragma once

// Easing curves that shape a tween's progress; content names them (see EaseNames.h).

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when no ease is named.
inline constexpr Ease defaultEase = Ease::OutQuad;

// The eased progress for t in [0, 1]: exactly 0 at t <= 0 and 1 at t >= 1; back and elastic
// curves overshoot in between.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
