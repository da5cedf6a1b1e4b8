/*
 * Checks how looped tweens map elapsed time to a loop and a position within it. Each test starts a
 * tween on the shared value field, steps the fixture's runner and reads the field back. Most use
 * linear easing so the expected values follow directly from the time; the last uses the default
 * ease to show that it restarts with the loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

class TweenLoops : public TweenFixture {
protected:
    TweenHandle Linear(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    float value = 0.0f;
};

// A tween from 0 to 1 over 1 s with 3 loops, sampled every 0.5 s.
TEST_F(TweenLoops, each_loop_type_plays_its_loops_then_stops_on_its_last_value) {
    struct Case {
        LoopType type;
        std::vector<float> samples;
    };
    // A sample on a loop boundary belongs to the next loop: Restart reads 0 at 1 s, not 1. The
    // final boundary at 3 s has no next loop, so it reads the end, and the seventh sample shows
    // the value staying there.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("loop type " + std::to_string(static_cast<int>(c.type)));
        // The tween reads its start from value, so the last case's result must not carry over.
        value = 0.0f;
        int completions = 0;
        Linear(1.0f, 1.0f).SetLoops(3, c.type).OnComplete([&] { ++completions; });
        std::vector<float> samples;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            Frames(2);
            samples.push_back(value);
        }
        for (std::size_t i = 0; i < samples.size(); ++i)
            EXPECT_FLOAT_EQ(samples[i], c.samples[i]) << "sample " << i;
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(runner.ActiveCount(), 0u);
    }
}

TEST_F(TweenLoops, yoyo_with_an_even_count_ends_back_on_the_start) {
    value = 2.0f;
    Linear(4.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
    // Two loops of 0.5 s take four frames; the fifth shows that the value stays on 2.
    Frames(5);
    EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenLoops, endless_loops_never_complete) {
    bool completed = false;
    TweenHandle pulse = Linear(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // 401 frames make 100.25 s, or 200.5 loops of 0.5 s. Loop 200, counting from 0, runs forwards
    // and is half done, hence 0.5.
    Frames(401);
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(value, 0.5f);
    pulse.Kill();
    EXPECT_FALSE(completed);
}

TEST_F(TweenLoops, a_frame_longer_than_a_loop_lands_in_the_right_loop) {
    Linear(1.0f, 1.0f).SetLoops(4, LoopType::Incremental);
    // One step of 2.5 s passes two whole loops, worth 1 each, and half of the third.
    Frames(1, 2.5);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenLoops, ease_applies_within_every_loop) {
    Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f).SetLoops(2);
    Frames(2);
    // Eased over both loops together, 0.5 s of 2 s would give 0.4375; eased per loop it gives
    // 0.75.
    EXPECT_FLOAT_EQ(value, 0.75f);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

}  // namespace
}  // namespace engine::testing
