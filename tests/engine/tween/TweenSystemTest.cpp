/*
 * Checks how TweenSystem feeds a world clock to its runner, and how scopes choose the runner that
 * new tweens join. A frame is BeginFrame on the clock followed by OnUpdate on the system. Where a
 * tween is created between those two calls decides whether the current frame's time counts for it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/tween/CurrentTweenRunner.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// The world's side: its clock starts each frame, components run, then the tween hook.
class TweenSystemFrames : public ::testing::Test {
protected:
    TweenHandle Linear(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Declaration order matters: the system is built from time, and the scope takes the system's
    // runner.
    Time time;
    TweenSystem system{time};
    CurrentTweenRunnerScope current{system.Runner()};
    float value = 0.0f;
};

TEST(TweenSystem, a_system_is_not_current_merely_by_existing) {
    Time time;
    const TweenSystem system{time};
    EXPECT_EQ(CurrentTweenRunner(), nullptr);
}

TEST_F(TweenSystemFrames, scopes_may_end_out_of_order) {
    TweenRunner first;
    TweenRunner second;
    auto older = std::make_unique<CurrentTweenRunnerScope>(first);
    auto newer = std::make_unique<CurrentTweenRunnerScope>(second);
    // Ending the older scope must not disturb the newer one. When that ends too, the current
    // runner falls back to the fixture's, not to the ended first.
    older.reset();
    EXPECT_EQ(CurrentTweenRunner(), &second);
    newer.reset();
    EXPECT_EQ(CurrentTweenRunner(), &system.Runner());
}

TEST_F(TweenSystemFrames, a_tween_made_during_a_frame_counts_from_that_frames_time) {
    time.BeginFrame(0.25);
    Linear(1.0f, 1.0f);
    // The tween was made after this frame's clock start, so this update gives it no time. Three
    // more frames bring 0.75 and a fourth the exact end.
    system.OnUpdate();
    EXPECT_EQ(value, 0.0f);
    for (int frame = 0; frame < 3; ++frame) {
        time.BeginFrame(0.25);
        system.OnUpdate();
    }
    EXPECT_FLOAT_EQ(value, 0.75f);
    time.BeginFrame(0.25);
    system.OnUpdate();
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenSystemFrames, a_tween_made_after_the_hook_gets_the_next_frames_time_in_full) {
    time.BeginFrame(0.25);
    system.OnUpdate();
    Linear(1.0f, 1.0f);  // a late update of the same frame
    time.BeginFrame(0.25);
    system.OnUpdate();
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenSystemFrames, time_scale_of_the_world_clock_reaches_the_tweens) {
    float unscaled = 0.0f;
    Linear(1.0f, 1.0f);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(TimeKind::Unscaled);
    // Set before BeginFrame so that the 0.5 s frame is scaled by it: scaled time gains 0 and
    // unscaled time 0.5.
    time.SetTimeScale(0.0f);
    time.BeginFrame(0.5);
    system.OnUpdate();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

}  // namespace
}  // namespace engine
