/*
 * Checks the clock that turns raw frame lengths into scaled time, unscaled time and a number of
 * physics steps. In the step tests each simulated frame calls BeginFrame with its length in
 * seconds and then TakeFixedSteps, which returns the steps now due and carries any remainder over.
 * SetTimeScale affects the scaled values and the steps, while the unscaled ones keep following the
 * raw frame lengths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Time.h"

namespace engine {
namespace {

TEST(Time, ZeroTimeScaleFreezesScaledTimeAndRunsNoPhysicsStep) {
    Time time;
    time.SetTimeScale(0.0f);
    int steps = 0;
    for (int frame = 0; frame < 10; ++frame) {
        time.BeginFrame(0.1);
        steps += time.TakeFixedSteps();
    }
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_EQ(time.TimeSinceStart(), 0.0);
    EXPECT_NEAR(time.UnscaledTimeSinceStart(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(time.FrameCount(), 10u);
}

TEST(Time, ScaledTimeFollowsTheScaleFromTheNextFrameOn) {
    Time time;
    time.BeginFrame(0.5);
    time.SetTimeScale(0.5f);
    // The new scale applies to this frame alone: 0.5 * 1 from the first plus 0.5 * 0.5 from the
    // second gives 0.75.
    time.BeginFrame(0.5);
    EXPECT_NEAR(time.TimeSinceStart(), 0.75, 1e-9);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.25f);
    EXPECT_NEAR(time.UnscaledTimeSinceStart(), 1.0, 1e-9);
}

TEST(Time, PhysicsStepsFollowTheAccumulatedScaledTime) {
    struct Case {
        double frameSeconds;
        float timeScale;
        int frames;
        int expectedSteps;
    };
    // Expected steps are the total scaled time divided by a step of 0.02 s. In the last row 120
    // frames of 1/60 s make 2 s, which scale 0.1 turns into 0.2 s, or 10 steps.
    const Case cases[] = {
        {1.0 / 60.0, 1.0f, 60, 50},   // 50 steps a second at 60 frames a second
        {0.02, 1.0f, 10, 10},         // exactly one a frame
        {0.05, 1.0f, 4, 10},          // 2, 3, 2, 3
        {0.1, 1.0f, 1, 5},            // a long (capped) frame catches up at once
        {0.01, 1.0f, 3, 1},           // remainders carry over
        {1.0 / 60.0, 0.1f, 120, 10},  // a slowed game steps less often
    };
    for (const Case& c : cases) {
        Time time;
        time.SetTimeScale(c.timeScale);
        int steps = 0;
        for (int frame = 0; frame < c.frames; ++frame) {
            time.BeginFrame(c.frameSeconds);
            steps += time.TakeFixedSteps();
        }
        EXPECT_EQ(steps, c.expectedSteps)
            << c.frames << " frames of " << c.frameSeconds << " s at scale " << c.timeScale;
    }
}

TEST(Time, DeltaTimeIsTheFixedStepInsideAPhysicsStep) {
    Time time;
    time.BeginFrame(1.0 / 60.0);
    time.SetInFixedStep(true);
    EXPECT_FLOAT_EQ(time.DeltaTime(), Time::fixedDeltaTime);
    time.SetInFixedStep(false);
    EXPECT_FLOAT_EQ(time.DeltaTime(), static_cast<float>(1.0 / 60.0));
}

TEST(Time, RejectsImpossibleValues) {
    Time time;
    EXPECT_THROW(time.SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(time.SetTimeScale(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(time.BeginFrame(-0.01), std::invalid_argument);
    // A refused scale must leave the old one in force.
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

}  // namespace
}  // namespace engine
