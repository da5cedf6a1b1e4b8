#include "engine/tween/TweenSystem.h"

namespace engine {

TweenSystem::TweenSystem(const Time& time)
    : time(time), lastScaledTime(time.TimeSinceStart()), lastUnscaledTime(time.UnscaledTimeSinceStart()) {}

void TweenSystem::OnUpdate() {
    // Deltas from the double clocks, so long runs add no float rounding.
    const double scaledTime = time.TimeSinceStart();
    const double unscaledTime = time.UnscaledTimeSinceStart();
    runner.Update(scaledTime - lastScaledTime, unscaledTime - lastUnscaledTime);
    lastScaledTime = scaledTime;
    lastUnscaledTime = unscaledTime;
}

}  // namespace engine
