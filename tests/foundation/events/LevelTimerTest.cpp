/*
 * Checks a timer that turns scaled frame time into whole seconds since the last battle start. The
 * fixture constructs the timer with a bus and a clock and initialises it; tests then advance the
 * clock frame by frame, raise start or end on the bus and read the length.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "foundation/events/LevelTimer.h"

namespace Game::Scripts::Infrastructure {
namespace {

class LevelTimerTest : public ::testing::Test {
protected:
    LevelTimerTest() {
        timer.Construct(events, time);
        timer.Initialize();
    }

    // Frames of 1/60 s of real time, ticking the timer as the container does each frame.
    void RunSeconds(double seconds) {
        // Adding a half rounds to the nearest frame, so an inexact product does not lose one: 2.9
        // s gives 174 frames and 0.1 s gives 6.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            time.BeginFrame(1.0 / 60.0);
            timer.Tick();
        }
    }

    engine::Time time;
    LevelEvents events;
    LevelTimer timer;
};

TEST_F(LevelTimerTest, counts_whole_seconds_of_scaled_time_since_the_battle_start) {
    // Time spent before the start, so that the 0 below shows a reset and not a timer that has yet
    // to move.
    RunSeconds(10.0);
    events.OnGameStart().Execute();
    EXPECT_EQ(timer.LevelTimeLength(), 0);
    // 2.9 s reads as 2: the fraction is cut off, not rounded.
    RunSeconds(2.9);
    EXPECT_EQ(timer.LevelTimeLength(), 2);
    RunSeconds(0.1);
    EXPECT_EQ(timer.LevelTimeLength(), 3);
}

TEST_F(LevelTimerTest, before_the_first_battle_it_counts_from_start_up) {
    RunSeconds(4.5);
    EXPECT_EQ(timer.LevelTimeLength(), 4);
}

TEST_F(LevelTimerTest, follows_the_time_scale) {
    events.OnGameStart().Execute();
    RunSeconds(1.0);
    time.SetTimeScale(0.0f);
    RunSeconds(5.0);
    EXPECT_EQ(timer.LevelTimeLength(), 1);
    time.SetTimeScale(0.5f);
    // Four real seconds at half speed add 2 to the 1 counted before the pause; the five paused
    // seconds add nothing.
    RunSeconds(4.0);
    EXPECT_EQ(timer.LevelTimeLength(), 3);
}

TEST_F(LevelTimerTest, keeps_counting_after_the_battle_ends_until_the_next_start) {
    events.OnGameStart().Execute();
    RunSeconds(30.0);
    // The end does not stop the count: 30 + 12 gives 42.
    events.OnGameEnd().Execute(true);
    RunSeconds(12.0);
    EXPECT_EQ(timer.LevelTimeLength(), 42);
    events.OnGameStart().Execute();
    EXPECT_EQ(timer.LevelTimeLength(), 0);
}

TEST_F(LevelTimerTest, a_long_battle_keeps_its_whole_seconds) {
    events.OnGameStart().Execute();
    // 216000 frames, enough for a small error in each frame to add up and show in the whole
    // seconds.
    RunSeconds(3600.0);
    EXPECT_EQ(timer.LevelTimeLength(), 3600);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
