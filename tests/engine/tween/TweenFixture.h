#pragma once

// A tween runner made current for the test, stepped frame by frame like the frame loop does.

#include <gtest/gtest.h>

#include "engine/tween/CurrentTweenRunner.h"
#include "engine/tween/TweenRunner.h"

namespace engine::testing {

class TweenFixture : public ::testing::Test {
protected:
    // Frames of unscaledSeconds real time each; scaled time runs timeScale times as fast.
    void Frames(int count, double unscaledSeconds = 0.25, double timeScale = 1.0) {
        for (int i = 0; i < count; ++i) runner.Update(unscaledSeconds * timeScale, unscaledSeconds);
    }

    TweenRunner runner;
    CurrentTweenRunnerScope scope{runner};
};

}  // namespace engine::testing
