/*
 * Checks that haptic requests made every frame are thinned to about ten a second, and when that
 * gate moves. Tests step time in frames of a sixtieth of a second, so a play falls on every sixth
 * frame. The recording haptics count plays and failures separately, which tells a blocked request
 * from one that was tried and failed.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/RecordingHaptics.h"
#include "foundation/sound/VibrationController.h"
#include "tests/foundation/data/PlayerDataFixture.h"

namespace Game::Scripts::Infrastructure {
namespace {

using engine::HapticKind;

class VibrationControllerTest : public ::testing::Test {
protected:
    VibrationControllerTest() {
        data.controller.Initialize();
        vibration.Construct(data.controller, haptics, time);
    }

    // Frames at 60 per second, asking for a haptic in each, as the firing machine gun does.
    void VibrateEveryFrameFor(int frames, HapticKind kind = HapticKind::LightImpact) {
        for (int i = 0; i < frames; ++i) {
            time.BeginFrame(1.0 / 60.0);
            vibration.Vibrate(kind);
        }
    }

    Testing::PlayerDataFixture data;
    engine::RecordingHaptics haptics;
    engine::Time time;
    // Declared after the data, haptics and time it is constructed with, so it is destroyed before
    // them.
    VibrationController vibration;
};

TEST_F(VibrationControllerTest, calls_every_frame_reach_the_haptics_ten_times_a_second) {
    VibrateEveryFrameFor(60);
    EXPECT_EQ(haptics.Played().size(), 10u);
    // Another kind goes through the same gate: 120 frames are 2 s and add 20 plays to the first
    // 10.
    VibrateEveryFrameFor(120, HapticKind::SoftImpact);
    EXPECT_EQ(haptics.Played().size(), 30u);
    EXPECT_EQ(haptics.Played().back(), HapticKind::SoftImpact);
}

TEST_F(VibrationControllerTest, nothing_reaches_the_haptics_while_the_switch_is_off) {
    data.controller.Data().isVibrationOn = false;
    VibrateEveryFrameFor(120);
    EXPECT_TRUE(haptics.Played().empty());
    // No failure either, so the requests were stopped before they reached the haptics.
    EXPECT_EQ(haptics.FailedCount(), 0u);

    data.controller.Data().isVibrationOn = true;
    // One frame is enough, because blocked requests don't move the gate. The switch is also read
    // at each call, so turning it on needs no new Construct.
    VibrateEveryFrameFor(1);
    EXPECT_EQ(haptics.Played().size(), 1u);
}

TEST_F(VibrationControllerTest, the_gate_stands_still_while_the_time_scale_is_zero) {
    VibrateEveryFrameFor(6);
    ASSERT_EQ(haptics.Played().size(), 1u);
    time.SetTimeScale(0.0f);
    // A full real second of requests, but scaled time stays where the first play left it.
    VibrateEveryFrameFor(60);
    EXPECT_EQ(haptics.Played().size(), 1u);
}

TEST_F(VibrationControllerTest, a_failing_haptic_is_ignored_and_the_next_frame_tries_again) {
    VibrateEveryFrameFor(5);
    ASSERT_TRUE(haptics.Played().empty()) << "the first 0.1 s of the run is gated";
    haptics.FailNextCalls(1);
    // The sixth frame is the first the gate lets through. Its failure is swallowed and counted.
    EXPECT_NO_THROW(VibrateEveryFrameFor(1));
    EXPECT_EQ(haptics.FailedCount(), 1u);
    EXPECT_TRUE(haptics.Played().empty());

    VibrateEveryFrameFor(1);
    EXPECT_EQ(haptics.Played().size(), 1u) << "a failure leaves the gate where it was";
    // The gap runs from the play on the seventh frame, so frames 8 to 12 are blocked and the
    // thirteenth plays.
    VibrateEveryFrameFor(5);
    EXPECT_EQ(haptics.Played().size(), 1u);
    VibrateEveryFrameFor(1);
    EXPECT_EQ(haptics.Played().size(), 2u);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
