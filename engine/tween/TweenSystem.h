#pragma once

// The world's tween runner as a world system: register it once with
//   world.AddSystem<TweenSystem>(world.GetTime());
// It is the thread's current runner for as long as it lives, and plays the tweens at the frame
// loop's tween hook by the world clock's scaled and unscaled deltas; a tween's time counts from the
// world frame it was made in.

#include "engine/core/IWorldSystem.h"
#include "engine/core/Time.h"
#include "engine/tween/CurrentTweenRunner.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class TweenSystem final : public IWorldSystem {
public:
    explicit TweenSystem(const Time& time);

    TweenRunner& Runner() { return runner; }
    void OnTweens() override;

private:
    const Time& time;
    TweenRunner runner{[this] { return time.FrameCount(); }};
    CurrentTweenRunnerScope current{runner};
    double lastScaledTime;
    double lastUnscaledTime;
};

}  // namespace engine
