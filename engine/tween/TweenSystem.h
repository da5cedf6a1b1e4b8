#pragma once

// The world's tween runner as a world system; every world makes its own, right after its routines.
// It plays the tweens at the update stage by the world clock's scaled and unscaled deltas; a tween's
// time counts from the world frame it was made in. Tweens are made on the current runner, which the
// world sets while it steps or is made current (World::MakeCurrent), never merely by existing.

#include "engine/core/IWorldSystem.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class TweenSystem final : public IWorldSystem {
public:
    explicit TweenSystem(const Time& time);

    TweenRunner& Runner() { return runner; }
    void OnUpdate() override;

private:
    const Time& time;
    TweenRunner runner{[this] { return time.FrameCount(); }};
    double lastScaledTime;
    double lastUnscaledTime;
};

}  // namespace engine
