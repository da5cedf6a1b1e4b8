/*
 * Checks when tweens start, advance and complete, and which values they write on the way. Most
 * tests create tweens through the fixture's current runner, step it by quarter seconds and compare
 * values or callback counts. Delays, scaled and unscaled clocks, pausing and creation order are
 * covered, then the errors raised for bad arguments. The last test leaves out the fixture so that
 * no runner is current.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

class TweenTiming : public TweenFixture {
protected:
    // Sets no ease, so the default OutQuad applies unless a test picks another. The lambdas write
    // the shared value field.
    TweenHandle Fade(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    float value = 0.0f;
};

TEST_F(TweenTiming, default_ease_is_out_quad_and_the_end_is_exact) {
    Fade(1.0f, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
    Frames(2);
    // Compared exactly, not within a tolerance: the last step must land on the end itself, free of
    // rounding.
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTiming, linear_steps_follow_time_and_complete_once) {
    int completions = 0;
    int updates = 0;
    Fade(2.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    // Four steps of 0.5 reach the end at 1 s; the fifth entry shows a finished tween leaving the
    // value, and the update count, alone.
    const std::vector<float> expected{0.5f, 1.0f, 1.5f, 2.0f, 2.0f};
    for (const float step : expected) {
        Frames(1);
        EXPECT_FLOAT_EQ(value, step);
    }
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, time_scale_zero_freezes_scaled_tweens_while_unscaled_ones_run) {
    float unscaledValue = 0.0f;
    Fade(1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(TimeKind::Unscaled);
    // Half a second of real time with a time scale of 0: the scaled tween gets no time, the
    // unscaled one gets 0.5 s.
    Frames(2, 0.25, 0.0);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaledValue, 0.5f);
    Frames(2, 0.25, 1.0);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(unscaledValue, 1.0f);
}

TEST_F(TweenTiming, delay_waits_then_captures_the_start_value_at_that_moment) {
    Fade(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(1);
    // The start is read when the delay ends, not at creation, so this 4 becomes the start.
    value = 4.0f;  // changed by someone else during the delay
    Frames(1);
    // The delay ends exactly on this frame with no time left over, so the value is still the
    // start. Two frames later it is halfway from 4 to 10, at 7.
    EXPECT_EQ(value, 4.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Frames(2);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTiming, time_left_over_from_the_delay_counts_towards_the_tween) {
    Fade(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.4f);
    // The 0.5 s frame covers the 0.4 s delay and leaves 0.1 s for the tween's first step.
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(value, 0.1f);
}

TEST_F(TweenTiming, relative_end_is_an_offset_from_the_start) {
    value = 3.0f;
    Fade(2.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
    // The end is the start plus the offset, 3 + 2 = 5, reached after 1 s.
    Frames(4);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTiming, value_tween_reports_every_step_and_its_end) {
    std::vector<float> seen;
    bool completed = false;
    Tween::Value(10.0f, 20.0f, 0.5f, [&](float v) { seen.push_back(v); })
        .SetEase(Ease::Linear)
        .OnComplete([&] { completed = true; });
    Frames(3);
    // The start value 10 is not reported: the first call comes after 0.25 s with 15, the second
    // with the end. The third frame adds none.
    EXPECT_EQ(seen, (std::vector<float>{15.0f, 20.0f}));
    EXPECT_TRUE(completed);
}

TEST_F(TweenTiming, vector_and_colour_tweens_interpolate_every_channel) {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Color color{0.0f, 0.0f, 0.0f, 0.0f};
    Tween::To([&] { return position; }, [&](Vector3 p) { position = p; }, Vector3(2.0f, -4.0f, 8.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return color; }, [&](Color c) { color = c; }, Color(1.0f, 0.5f, 0.25f, 1.0f), 1.0f)
        .SetEase(Ease::Linear);
    Frames(2);
    // Halves of these ends are exact in binary floating point, so whole vectors and colours can be
    // compared with EXPECT_EQ.
    EXPECT_EQ(position, Vector3(1.0f, -2.0f, 4.0f));
    EXPECT_EQ(color, Color(0.5f, 0.25f, 0.125f, 0.5f));
}

TEST_F(TweenTiming, fade_of_a_colour_changes_only_its_alpha) {
    Color color{1.0f, 1.0f, 1.0f, 0.0f};
    Tween::Fade([&] { return color; }, [&](Color c) { color = c; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    // The setter takes a whole colour, so a fade that kept its starting colour would put red back
    // to 1. The 0.2 survives because the other channels are read afresh for the step.
    color.r = 0.2f;  // someone recolours the text mid-fade
    Frames(1);
    EXPECT_EQ(color, Color(0.2f, 1.0f, 1.0f, 0.75f));
}

TEST_F(TweenTiming, tweens_complete_in_creation_order_within_a_frame) {
    std::vector<std::string> order;
    Tween::DelayedCall(0.5f, [&] { order.push_back("first"); });
    Fade(1.0f, 0.25f).OnComplete([&] { order.push_back("second"); });
    Tween::DelayedCall(0.25f, [&] { order.push_back("third"); });
    Frames(2);
    // The first call was created first but is due at 0.5 s, a frame after the others. Creation
    // order decides only between tweens that finish in the same frame.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "third", "first"}));

    order.clear();
    Tween::DelayedCall(0.25f, [&] { order.push_back("a"); });
    Tween::DelayedCall(0.25f, [&] { order.push_back("b"); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TweenTiming, a_tween_made_in_a_callback_first_plays_in_the_next_update) {
    // Runs inside the runner's update, so the new tween is added during the pass and must not get
    // that frame's time as well.
    Tween::DelayedCall(0.25f, [&] { Fade(1.0f, 1.0f).SetEase(Ease::Linear); });
    Frames(1);
    EXPECT_EQ(value, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTiming, pause_holds_the_tween_and_play_resumes_it) {
    TweenHandle tween = Fade(1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // These 0.5 s are not made up on resuming: one frame after Play the value is 0.5, not 1.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTiming, zero_duration_lands_on_the_end_at_the_first_update) {
    bool completed = false;
    Fade(3.0f, 0.0f).OnComplete([&] { completed = true; });
    // With no duration there is no fraction to work out; the first update writes the end and
    // completes.
    Frames(1);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTiming, delayed_call_runs_once_on_its_clock) {
    int scaledCalls = 0;
    int unscaledCalls = 0;
    Tween::DelayedCall(0.5f, [&] { ++scaledCalls; });
    Tween::DelayedCall(
        0.5f, [&] { ++unscaledCalls; }, TimeKind::Unscaled);
    // One second of real time fires the unscaled call at 0.5 s, while the scaled clock stands
    // still.
    Frames(4, 0.25, 0.0);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);
    Frames(4);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(unscaledCalls, 1);
}

TEST_F(TweenTiming, bad_arguments_are_errors_naming_the_operation) {
    // Passes if make throws a standard exception whose message contains the fragment; returning
    // normally is recorded as a failure. It uses non-fatal checks, so the remaining calls still
    // run.
    const auto expectError = [](auto&& make, const std::string& fragment) {
        try {
            make();
            ADD_FAILURE() << "expected an error containing " << fragment;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
    };
    expectError([&] { Fade(1.0f, -1.0f); }, "Tween::To: the duration -1");
    expectError(
        [&] {
            Tween::To(
                std::function<float()>{}, [](float) {}, 1.0f, 1.0f);
        },
        "getter is empty");
    expectError([&] { Tween::DelayedCall(1.0f, nullptr); }, "Tween::DelayedCall: the action is empty");
    // Zero is refused, unlike -1, which means endless looping.
    expectError([&] { Fade(1.0f, 1.0f).SetLoops(0); }, "SetLoops: 0 loops");
    expectError([&] { Fade(1.0f, 1.0f).SetDelay(-2.0f); }, "SetDelay");
    expectError([&] { TweenHandle().SetEase(Ease::Linear); }, "holds no tween");
    {
        TweenHandle started = Fade(1.0f, 1.0f);
        // One update starts the tween; from then on changing what its end means is an error.
        Frames(1);
        expectError([&] { started.SetRelative(); }, "already started");
    }
}

// Uses TEST and not the fixture, so no scope has made a runner current and creation must throw.
TEST(TweenWithoutRunner, making_a_tween_outside_a_world_is_an_error) {
    float value = 0.0f;
    EXPECT_THROW(Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f), std::logic_error);
}

}  // namespace
}  // namespace engine::testing
