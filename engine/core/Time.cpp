/*
 * Advances the scaled and unscaled clocks once per frame and cuts scaled time into fixed steps.
 * BeginFrame fills an accumulator, TakeFixedSteps drains it, and a remainder carries over to later
 * frames. A new time scale takes effect at the next BeginFrame.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
// Frame times like 1/60 do not add up exactly to 0.02; a step that is due up to rounding still runs.
constexpr double fixedStepTolerance = 1e-9;
}  // namespace

void Time::SetTimeScale(float scale) {
    // Negated so that NaN, for which the comparison is false, is rejected too.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        throw std::invalid_argument("Time::SetTimeScale: the scale must be finite and >= 0, got " +
                                    std::to_string(scale));
    }
    timeScale = scale;
}

void Time::BeginFrame(double unscaledSeconds) {
    if (!(unscaledSeconds >= 0.0)) {
        throw std::invalid_argument("Time::BeginFrame: a frame cannot last " +
                                    std::to_string(unscaledSeconds) + " s");
    }
    ++frameCount;
    unscaledDelta = unscaledSeconds;
    scaledDelta = unscaledSeconds * timeScale;
    scaledDeltaSeconds = static_cast<float>(scaledDelta);
    unscaledDeltaSeconds = static_cast<float>(unscaledDelta);
    unscaledNow += unscaledDelta;
    scaledNow += scaledDelta;
    fixedAccumulator += scaledDelta;
}

int Time::TakeFixedSteps() {
    const double step = fixedDeltaTime;
    const int steps = static_cast<int>(std::floor((fixedAccumulator + fixedStepTolerance) / step));
    if (steps <= 0) return 0;
    // With 0.05 accumulated, 2 steps leave about 0.01; the clamp covers a step granted by the
    // tolerance, where the subtraction falls just below zero.
    fixedAccumulator = std::max(0.0, fixedAccumulator - steps * step);
    return steps;
}

}  // namespace engine
