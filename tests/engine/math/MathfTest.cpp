/*
 * Pins down the scalar math helpers against results worked out by hand. Where a helper has many
 * edge cases, the test loops over a table and streams inputs into the failure message, so the bad
 * row can be found. The damping test instead feeds each frame's value and velocity back into the
 * next call, as a game loop would.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Holds up to three inputs in call order and then the result; the tables for two-argument helpers
// set c to 0.
struct ScalarCase {
    float a;
    float b;
    float c;
    float expected;
};

TEST(Mathf, LerpClampsTAndInverseLerpOfEqualEndsIsZero) {
    const ScalarCase lerps[] = {{0.0f, 10.0f, 0.25f, 2.5f},
                                {0.0f, 10.0f, -1.0f, 0.0f},
                                {0.0f, 10.0f, 2.0f, 10.0f},
                                {5.0f, -5.0f, 0.5f, 0.0f}};
    for (const auto& c : lerps) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.c), c.expected) << c.a << ".." << c.b << " at " << c.c;
    }
    // Reversed ends work too: (7.5 - 10) / (0 - 10) = 0.25. Equal ends would mean dividing by
    // zero, so 0 is expected whatever the value.
    const ScalarCase inverse[] = {{0.0f, 10.0f, 2.5f, 0.25f}, {0.0f, 10.0f, -5.0f, 0.0f},
                                  {0.0f, 10.0f, 50.0f, 1.0f}, {10.0f, 0.0f, 7.5f, 0.25f},
                                  {3.0f, 3.0f, 3.0f, 0.0f},   {3.0f, 3.0f, 9.0f, 0.0f}};
    for (const auto& c : inverse) {
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.c), c.expected) << c.a << ".." << c.b << " of " << c.c;
    }
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
}

TEST(Mathf, ClampAndMoveTowardsStopAtTheirLimits) {
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 1, 4), 4);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);

    const ScalarCase moves[] = {{0.0f, 10.0f, 3.0f, 3.0f},
                                {0.0f, -10.0f, 3.0f, -3.0f},
                                {9.0f, 10.0f, 3.0f, 10.0f},
                                {10.0f, 10.0f, 3.0f, 10.0f}};
    for (const auto& c : moves) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.expected) << c.a << " -> " << c.b;
    }
}

TEST(Mathf, AnglesWrapIntoTheirDocumentedRanges) {
    // Results lie above -180 and go up to 180, so a half turn either way gives +180. From 350 to
    // 10 the raw -340 gains a full turn and becomes 20.
    const ScalarCase deltas[] = {{10.0f, 30.0f, 0, 20.0f},   {350.0f, 10.0f, 0, 20.0f},
                                 {10.0f, 350.0f, 0, -20.0f}, {0.0f, 180.0f, 0, 180.0f},
                                 {180.0f, 0.0f, 0, 180.0f},  {0.0f, -180.0f, 0, 180.0f},
                                 {0.0f, 720.0f, 0, 0.0f},    {0.0f, -190.0f, 0, 170.0f}};
    for (const auto& c : deltas) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
    }
    const ScalarCase repeats[] = {{370.0f, 360.0f, 0, 10.0f},
                                  {-30.0f, 360.0f, 0, 330.0f},
                                  {360.0f, 360.0f, 0, 0.0f},
                                  {-1e-8f, 360.0f, 0, 0.0f}};
    for (const auto& c : repeats) {
        const float wrapped = Mathf::Repeat(c.a, c.b);
        EXPECT_FLOAT_EQ(wrapped, c.expected) << c.a;
        // Checked apart from the value because -1e-8 + 360 rounds to exactly 360 in float, which
        // would break the strict upper bound.
        EXPECT_LT(wrapped, c.b);
    }
    // The result is not wrapped: 350 plus half of the 20 degree gap is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
}

TEST(Mathf, ApproximatelyScalesWithTheOperands) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-7f));
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershooting) {
    for (const float target : {10.0f, -10.0f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        for (int frame = 0; frame < 300; ++frame) {
            value = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
            // Multiplying by the sign mirrors the run towards -10, so one upper bound catches
            // overshoot in both directions.
            ASSERT_LE(value * Mathf::Sign(target), 10.0f) << "frame " << frame;
        }
        EXPECT_NEAR(value, target, 1e-3f);
    }
    float velocity = 0.0f;
    const float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
    EXPECT_LE(limited, 5.0f * 0.1f + 1e-4f) << "maxSpeed bounds the step";
}

}  // namespace
}  // namespace engine
