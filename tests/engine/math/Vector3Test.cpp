/*
 * Checks the three-component vector against small cases worked out by hand. Exact-looking
 * comparisons go through the vector's own equality, which already allows a small distance, while
 * the matcher is used where a stated tolerance is wanted. The cases concentrate on zero-length
 * input, limits that must not be passed and the left-handed sign rules that the rotation code also
 * depends on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "tests/engine/math/MathMatchers.h"

namespace engine {
namespace {

using engine::testing::IsNear;

// The two probes sit on either side of the limit: 9e-6 squared is 8.1e-11, below 1e-10, while
// 1.1e-5 squared is 1.21e-10, above it.
TEST(Vector3, EqualityUsesASquaredDistanceBelowOneEMinusTen) {
    EXPECT_EQ(Vector3::zero, (Vector3{9e-6f, 0.0f, 0.0f}));
    EXPECT_NE(Vector3::zero, (Vector3{1.1e-5f, 0.0f, 0.0f}));
    EXPECT_EQ((Vector3{100.0f, 200.0f, 300.0f}), (Vector3{100.0f, 200.0f, 300.000005f}));
}

TEST(Vector3, NormalizeGivesZeroBelowLengthOneEMinusFive) {
    EXPECT_EQ((Vector3{1e-6f, 0.0f, 0.0f}).Normalized(), Vector3::zero);
    EXPECT_EQ(Vector3::zero.Normalized(), Vector3::zero);
    // Just above the cutoff the vector is still scaled to full length, so tiny but valid
    // directions survive.
    EXPECT_THAT((Vector3{2e-5f, 0.0f, 0.0f}).Normalized(), IsNear(Vector3::right));
    Vector3 v{3.0f, 0.0f, 4.0f};
    v.Normalize();
    EXPECT_THAT(v, IsNear({0.6f, 0.0f, 0.8f}));
    EXPECT_FLOAT_EQ((Vector3{3.0f, 0.0f, 4.0f}).Magnitude(), 5.0f);
}

// Each axis is the cross product of the two before it in the cycle right, up, forward; swapping
// the operands flips the sign.
TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
}

TEST(Vector3, AngleIsInDegreesBetweenZeroAndOneEighty) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::forward, Vector3::right, 90.0f},    {Vector3::forward, Vector3::back, 180.0f},
        {Vector3::forward, {0.0f, 0.0f, 5.0f}, 0.0f}, {Vector3::forward, {1.0f, 0.0f, 1.0f}, 45.0f},
        {Vector3::zero, Vector3::up, 0.0f},           {Vector3::up, Vector3::zero, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f) << c.from << " to " << c.to;
    }
    // Nearly parallel vectors keep their small angle instead of collapsing to 0.
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, {0.0f, 1e-4f, 1.0f}), 1e-4f * Mathf::Rad2Deg, 1e-5f);
}

TEST(Vector3, SignedAngleIsPositiveForAClockwiseTurnAboutUp) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    // Forward to down about right is +90, which agrees with a positive pitch putting the nose
    // down.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::down, Vector3::right), 90.0f, 1e-4f);
}

TEST(Vector3, MoveTowardsAndClampMagnitudeNeverPassTheirLimit) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {10.0f, 0.0f, 0.0f}, 3.0f), (Vector3{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {1.0f, 0.0f, 0.0f}, 3.0f), (Vector3{1.0f, 0.0f, 0.0f}));
    // Start and target coincide, so there is no direction to step along and the point must come
    // back unchanged.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one, Vector3::one, 3.0f), Vector3::one);
    EXPECT_THAT(Vector3::ClampMagnitude({0.0f, 0.0f, 10.0f}, 2.0f), IsNear({0.0f, 0.0f, 2.0f}));
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 1.0f, 0.0f}, 2.0f), Vector3::up);
}

TEST(Vector3, LerpClampsTAndProjectionsDropTheNormalPart) {
    const Vector3 a{0.0f, 0.0f, 0.0f};
    const Vector3 b{10.0f, 20.0f, 30.0f};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{5.0f, 10.0f, 15.0f}));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), b * 2.0f);

    // The normal has length 2 on purpose. The dot product 8 divided by the squared length 4 gives
    // 2, and 2 * (0, 2, 0) removes exactly the 4 in y.
    EXPECT_EQ(Vector3::ProjectOnPlane({3.0f, 4.0f, 5.0f}, {0.0f, 2.0f, 0.0f}), (Vector3{3.0f, 0.0f, 5.0f}));
    // A zero normal defines no plane, so the vector passes through instead of being divided by
    // zero.
    EXPECT_EQ(Vector3::ProjectOnPlane({3.0f, 4.0f, 5.0f}, Vector3::zero), (Vector3{3.0f, 4.0f, 5.0f}));
    EXPECT_EQ(Vector3::Project({3.0f, 4.0f, 5.0f}, Vector3::up), (Vector3{0.0f, 4.0f, 0.0f}));
    EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), (Vector3{1.0f, 1.0f, 0.0f}));
}

TEST(Vector3, ComponentWiseHelpers) {
    const Vector3 a{1.0f, 5.0f, -3.0f};
    const Vector3 b{4.0f, 2.0f, -1.0f};
    EXPECT_EQ(Vector3::Scale(a, b), (Vector3{4.0f, 10.0f, 3.0f}));
    EXPECT_EQ(Vector3::Min(a, b), (Vector3{1.0f, 2.0f, -3.0f}));
    EXPECT_EQ(Vector3::Max(a, b), (Vector3{4.0f, 5.0f, -1.0f}));
    EXPECT_FLOAT_EQ(Vector3::Distance(a, b), (Vector3{3.0f, -3.0f, 2.0f}).Magnitude());
    EXPECT_EQ(Vector3(Vector2{1.0f, 2.0f}, 3.0f).XY(), (Vector2{1.0f, 2.0f}));
}

TEST(Vector3, SmoothDampSettlesOnTheTarget) {
    Vector3 position = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    const Vector3 target{4.0f, -2.0f, 8.0f};
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        // The dot product is negative while the point is short of the target and turns positive
        // once it passes the plane through it, so this catches overshoot along the path.
        ASSERT_LE(Vector3::Dot(position - target, target), 1e-4f) << "overshot at frame " << frame;
    }
    EXPECT_THAT(position, IsNear(target, 1e-3f));
}

}  // namespace
}  // namespace engine
