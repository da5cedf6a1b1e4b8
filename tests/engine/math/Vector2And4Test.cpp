/*
 * Checks that two- and four-component vectors share the small-length, clamping and tolerance rules
 * of the three-component one, using values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

TEST(Vector2, NormalizeAngleAndSignedAngle) {
    EXPECT_EQ((Vector2{1e-6f, 0.0f}).Normalized(), Vector2::zero);
    EXPECT_EQ((Vector2{0.0f, 3.0f}).Normalized(), Vector2::up);
    EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    // A zero vector has no direction, so the angle is defined as 0 rather than NaN.
    EXPECT_NEAR(Vector2::Angle(Vector2::zero, Vector2::up), 0.0f, 1e-4f);
    // In the plane a counterclockwise turn is positive, so right to up is +90 and right to down is
    // -90.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::down), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, {0.0f, 10.0f}, 4.0f), (Vector2{0.0f, 4.0f}));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero, Vector2::one, 3.0f), Vector2::one);
    EXPECT_NE(Vector2::zero, (Vector2{1.1e-5f, 0.0f}));
}

TEST(Vector4, NormalizeAndLerpMatchTheVector3Rules) {
    EXPECT_EQ((Vector4{0.0f, 0.0f, 0.0f, 1e-6f}).Normalized(), Vector4::zero);
    EXPECT_EQ((Vector4{0.0f, 0.0f, 0.0f, 2.0f}).Normalized(), (Vector4{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4::one, -1.0f), Vector4::zero);
    // The sum 1 + 2 + 3 + 4 = 10 shows that w takes part too.
    EXPECT_FLOAT_EQ(Vector4::Dot(Vector4::one, {1.0f, 2.0f, 3.0f, 4.0f}), 10.0f);
    EXPECT_EQ((Vector4{Vector3::up, 1.0f}).XYZ(), Vector3::up);
}

}  // namespace
}  // namespace engine
