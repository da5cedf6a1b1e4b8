/*
 * Evaluates curves made by the factory functions and from explicit keys, and compares them with
 * values worked out by hand. A key lists its time, value, in tangent and out tangent, in that
 * order. The cases cover ends, empty curves, tangents and key order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples) {
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at time " << s.time;
    }
}

TEST(AnimationCurve, LinearInterpolatesAndClampsOutsideTheKeys) {
    ExpectSamples(
        AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f),
        {{1.0f, 10.0f}, {2.0f, 15.0f}, {2.5f, 17.5f}, {3.0f, 20.0f}, {-5.0f, 10.0f}, {9.0f, 20.0f}});
    ExpectSamples(AnimationCurve::Constant(0.0f, 1.0f, 4.0f), {{-1.0f, 4.0f}, {0.5f, 4.0f}, {2.0f, 4.0f}});
}

TEST(AnimationCurve, FewKeysAreConstantOrZero) {
    ExpectSamples(AnimationCurve{}, {{0.0f, 0.0f}, {5.0f, 0.0f}});
    ExpectSamples(AnimationCurve{{{2.0f, 7.0f, 3.0f, 3.0f}}}, {{-1.0f, 7.0f}, {2.0f, 7.0f}, {10.0f, 7.0f}});
    // Both keys sit at time 1, so a slope would divide by zero; the first key's value is expected.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1.0f, 0.0f, 1.0f, 5.0f).Evaluate(1.0f), 0.0f)
        << "zero-length span";
    // Comparisons with NaN are false, so it needs a defined answer: the first value.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0.0f, 3.0f, 1.0f, 5.0f).Evaluate(std::nanf("")), 3.0f);
}

TEST(AnimationCurve, HermiteSegmentsUseTangentsScaledBySpan) {
    // Known values of the cubic Hermite basis at the middle of a segment.
    ExpectSamples(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), {{0.5f, 0.5f}, {0.25f, 0.15625f}});
    ExpectSamples(AnimationCurve{{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}}, {{0.5f, 0.75f}});
    // At the middle, tangents add (out - in) * span / 8 to the average value: (1 + 1) * 2 / 8 =
    // 0.5.
    ExpectSamples(AnimationCurve{{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, -1.0f, 0.0f}}}, {{1.0f, 0.5f}});
    // The in tangent of the later key, not its out tangent, shapes the segment.
    ExpectSamples(AnimationCurve{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 3.0f, -50.0f}}}, {{0.5f, 0.125f}});
}

TEST(AnimationCurve, AnInfiniteTangentHoldsTheLeftValue) {
    const float step = std::numeric_limits<float>::infinity();
    ExpectSamples(AnimationCurve{{{0.0f, 1.0f, 0.0f, step}, {1.0f, 5.0f, 0.0f, 0.0f}}},
                  {{0.5f, 1.0f}, {0.99f, 1.0f}, {1.0f, 5.0f}});
}

TEST(AnimationCurve, KeysStaySortedByTime) {
    AnimationCurve curve{{{2.0f, 20.0f, 10.0f, 10.0f}, {0.0f, 0.0f, 10.0f, 10.0f}}};
    EXPECT_FLOAT_EQ(curve.Keys().front().time, 0.0f);
    ExpectSamples(curve, {{1.0f, 10.0f}});
    // AddKey returns the index where the key landed: time 1 falls between 0 and 2, giving 1.
    EXPECT_EQ(curve.AddKey({1.0f, 100.0f, 0.0f, 0.0f}), 1u);
    EXPECT_EQ(curve.AddKey({5.0f, 0.0f, 0.0f, 0.0f}), 3u);
    EXPECT_EQ(curve.Length(), 4u);
    ExpectSamples(curve, {{1.0f, 100.0f}, {9.0f, 0.0f}});
}

}  // namespace
}  // namespace engine
