/*
 * Fixes the rotation conventions of the engine and the behaviour at their awkward spots. Most
 * checks turn a known axis and look at where it lands, or compare two rotations by the angle
 * between them, because q and -q describe the same turn and raw components would differ. Exact
 * equality is kept for cases with an agreed fallback, such as zero-length input giving the
 * identity. Euler angles, look directions, interpolation and algebra are tested separately, but
 * they share one order: the right-hand factor of a product acts first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathMatchers.h"

namespace engine {
namespace {

using engine::testing::IsNear;
using engine::testing::IsRotation;

struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// With x right, y up and z forward, a positive yaw carries forward to right, and a positive roll
// carries up to left. A sign error in one axis flips the matching rows.
TEST(QuaternionEuler, SingleAxisTurnsFollowTheLeftHandRule) {
    const TurnCase cases[] = {
        {{90.0f, 0.0f, 0.0f}, Vector3::forward, Vector3::down},  // positive pitch puts the nose down
        {{-90.0f, 0.0f, 0.0f}, Vector3::forward, Vector3::up},
        {{90.0f, 0.0f, 0.0f}, Vector3::up, Vector3::forward},
        {{0.0f, 90.0f, 0.0f}, Vector3::forward, Vector3::right},
        {{0.0f, -90.0f, 0.0f}, Vector3::forward, Vector3::left},
        {{0.0f, 180.0f, 0.0f}, Vector3::forward, Vector3::back},
        {{0.0f, 0.0f, 90.0f}, Vector3::up, Vector3::left},
        {{0.0f, 0.0f, 90.0f}, Vector3::right, Vector3::up},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(Quaternion::Euler(c.euler) * c.input, IsNear(c.expected))
            << "Euler" << c.euler << " * " << c.input;
    }
}

// For {90, 90, 0} the pitch takes forward to down and the yaw leaves down alone. With yaw first,
// forward would become right, and the pitch would leave it there.
TEST(QuaternionEuler, AppliesZThenXThenY) {
    // Each case gives a different answer under any other order.
    const TurnCase cases[] = {
        {{90.0f, 90.0f, 0.0f}, Vector3::forward, Vector3::down},
        {{0.0f, 90.0f, 90.0f}, Vector3::up, Vector3::forward},
        {{90.0f, 0.0f, 90.0f}, Vector3::right, Vector3::forward},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(Quaternion::Euler(c.euler) * c.input, IsNear(c.expected))
            << "Euler" << c.euler << " * " << c.input;
    }
    // The product reads right to left: roll about forward, then pitch about right, then yaw about
    // up.
    const Quaternion composed = Quaternion::AngleAxis(-70.0f, Vector3::up) *
                                Quaternion::AngleAxis(25.0f, Vector3::right) *
                                Quaternion::AngleAxis(130.0f, Vector3::forward);
    EXPECT_THAT(Quaternion::Euler(25.0f, -70.0f, 130.0f), IsRotation(composed));
}

TEST(QuaternionEuler, EulerAnglesAreDegreesInZeroTo360) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Angles come back in one standard form, which need not be the input. A pitch of 120 returns
    // as 60 with yaw and roll both turned by 180. At pitch 90 only yaw minus roll matters, so 30 -
    // 40 = -10 comes back as yaw 350 with roll 0.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},       {{-30.0f, 0.0f, 0.0f}, {330.0f, 0.0f, 0.0f}},
        {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}}, {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
        {{0.0f, 0.0f, 450.0f}, {0.0f, 0.0f, 90.0f}},    {{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},
        {{90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}},     {{-90.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}},
        {{90.0f, 30.0f, 40.0f}, {90.0f, 350.0f, 0.0f}},  // at the pole the roll folds into the yaw
    };
    for (const auto& c : cases) {
        EXPECT_THAT(Quaternion::Euler(c.input).EulerAngles(), IsNear(c.expected, 2e-3f))
            << "from " << c.input;
    }
}

TEST(QuaternionEuler, EulerAnglesRebuildTheSameRotationAcrossAllAngles) {
    // Steps of 22.5 and 45 are exact in float, so the loops reach both ends and hit the poles at
    // pitch -90 and 90 exactly.
    for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
        for (float y = -180.0f; y <= 180.0f; y += 45.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 angles = q.EulerAngles();
                for (const float a : {angles.x, angles.y, angles.z}) {
                    ASSERT_GE(a, 0.0f);
                    // The upper bound is strict: a tiny negative angle must not be rounded up to
                    // 360 when it is wrapped.
                    ASSERT_LT(a, 360.0f);
                }
                // Compares rotations rather than angles, since several angle triples describe the
                // same turn.
                ASSERT_THAT(Quaternion::Euler(angles), IsRotation(q, 0.05f)) << x << ", " << y << ", " << z;
            }
        }
    }
}

TEST(QuaternionLookRotation, FacesForwardAndKeepsUpUpright) {
    const Vector3 diagonal = Vector3{1.0f, 1.0f, 1.0f}.Normalized();
    const Vector3 directions[] = {Vector3::right, Vector3::back, diagonal, {0.3f, -0.9f, -0.2f}};
    for (const Vector3& direction : directions) {
        const Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_THAT(q * Vector3::forward, IsNear(direction.Normalized())) << direction;
        const Vector3 up = q * Vector3::up;
        // The cross product is the level sideways axis. An up vector with no part along it has no
        // roll, but an upside-down one would pass too, hence the sign check that follows.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(Vector3::up, direction)), 0.0f, 1e-5f) << "no roll";
        EXPECT_GT(up.y, 0.0f) << direction;
    }
    EXPECT_THAT(Quaternion::LookRotation(Vector3::right), IsRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    EXPECT_THAT(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up,
                IsNear(Vector3::right));
}

// A zero direction gives nothing to face, so the identity is returned. When up is parallel to the
// direction the roll is undefined, so only the facing is checked.
TEST(QuaternionLookRotation, DegenerateInputsStaySafe) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    for (const Vector3& direction : {Vector3::up, Vector3::down}) {
        const Quaternion q = Quaternion::LookRotation(direction, Vector3::up);
        EXPECT_THAT(q * Vector3::forward, IsNear(direction)) << "up parallel to " << direction;
    }
}

TEST(QuaternionFromToRotation, TurnsTheShortestWay) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // Opposite vectors have a zero cross product and so no unique axis, which is why three such
    // pairs are listed. The last two cases use vectors that are not unit length.
    const Case cases[] = {
        {Vector3::forward, Vector3::right},        {Vector3::up, Vector3::down},
        {Vector3::forward, Vector3::back},         {Vector3::right, Vector3::left},
        {{1.0f, 2.0f, 3.0f}, {-3.0f, 0.5f, 2.0f}}, {{0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 7.0f}}};
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_THAT(q * c.from.Normalized(), IsNear(c.to.Normalized(), 1e-4f)) << c.from << " to " << c.to;
        // Reaching the target is not enough, since an extra twist about it would also pass.
        // Matching the angle between the vectors proves that the turn is the smallest one.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(QuaternionInterpolation, SlerpClampsAndTakesTheShortWay) {
    const Quaternion quarter = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_THAT(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f),
                IsRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_THAT(Quaternion::Slerp(Quaternion::identity, quarter, 2.0f), IsRotation(quarter));
    EXPECT_THAT(Quaternion::Slerp(Quaternion::identity, quarter, -1.0f), IsRotation(Quaternion::identity));
    EXPECT_THAT(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2.0f),
                IsRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f)));

    // A yaw of 270 is the same as -90, so halfway along the short way is -45, not 135. One of the
    // two signs has a negative dot product with the identity and must be flipped before blending;
    // both must give the same answer.
    const Quaternion threeQuarters = Quaternion::Euler(0.0f, 270.0f, 0.0f);
    const Quaternion negated{-threeQuarters.x, -threeQuarters.y, -threeQuarters.z, -threeQuarters.w};
    for (const Quaternion& target : {threeQuarters, negated}) {
        EXPECT_THAT(Quaternion::Slerp(Quaternion::identity, target, 0.5f),
                    IsRotation(Quaternion::Euler(0.0f, -45.0f, 0.0f)));
        EXPECT_THAT(Quaternion::Lerp(Quaternion::identity, target, 0.5f),
                    IsRotation(Quaternion::Euler(0.0f, -45.0f, 0.0f)));
    }
}

TEST(QuaternionInterpolation, RotateTowardsStepsByAtMostMaxDegrees) {
    const Quaternion target = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_THAT(Quaternion::RotateTowards(Quaternion::identity, target, 30.0f),
                IsRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f)));
    // The 200 degree step is larger than the 90 degree gap, so the result stops at the target.
    EXPECT_THAT(Quaternion::RotateTowards(Quaternion::identity, target, 200.0f), IsRotation(target));
    EXPECT_THAT(Quaternion::RotateTowards(Quaternion::identity, target, 0.0f),
                IsRotation(Quaternion::identity));
    // With no gap left there is no angle to divide the step by, so this must return the target
    // instead of NaN.
    EXPECT_EQ(Quaternion::RotateTowards(target, target, 5.0f), target);
}

TEST(QuaternionAngle, IsInDegreesAndPreciseForSmallTurns) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0.0f, 90.0f, 0.0f)), 90.0f, 1e-3f);
    // A yaw of 270 is 90 degrees away by the short route, so the angle does not exceed 180.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0.0f, 270.0f, 0.0f)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(180.0f, 0.0f, 0.0f)), 180.0f,
                1e-3f);
    // The cosine of half this angle is about 1 - 4e-9, which rounds to 1 in float. An angle taken
    // from the cosine alone would come out as 0 and fail.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(0.01f, Vector3::up)), 0.01f,
                1e-4f);
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);
}

TEST(QuaternionAlgebra, InverseUndoesAndProductAppliesRightFirst) {
    const Quaternion q = Quaternion::Euler(35.0f, -120.0f, 10.0f);
    const Vector3 point{1.0f, 2.0f, 3.0f};
    EXPECT_THAT(Quaternion::Inverse(q) * (q * point), IsNear(point, 1e-4f));
    EXPECT_THAT(q * q.Inverse(), IsRotation(Quaternion::identity));
    // Doubling the components makes the squared length 4, so this covers an inverse taken of a
    // quaternion that is not unit length.
    const Quaternion scaled{q.x * 2.0f, q.y * 2.0f, q.z * 2.0f, q.w * 2.0f};
    EXPECT_THAT(scaled * Quaternion::Inverse(scaled), IsRotation(Quaternion::identity));

    const Quaternion yaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion pitch = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    EXPECT_THAT((yaw * pitch) * Vector3::forward, IsNear(yaw * (pitch * Vector3::forward)));
    // Pitch acts first and takes forward to down, which yaw leaves alone. The other order would
    // give right.
    EXPECT_THAT((yaw * pitch) * Vector3::forward, IsNear(Vector3::down));
}

// Input without a usable direction or length falls back to the identity, so no NaN spreads into
// later products.
TEST(QuaternionAlgebra, DegenerateQuaternionsBecomeTheIdentity) {
    EXPECT_EQ(Quaternion{}, Quaternion::identity);
    EXPECT_EQ((Quaternion{0.0f, 0.0f, 0.0f, 0.0f}).Normalized(), Quaternion::identity);
    EXPECT_EQ(Quaternion::Inverse({0.0f, 0.0f, 0.0f, 0.0f}), Quaternion::identity);
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero), Quaternion::identity);
}

// Negating all four components keeps the rotation, so equality must ignore the overall sign yet
// still notice one degree of roll.
TEST(QuaternionAlgebra, EqualityMeansTheSameRotation) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
    EXPECT_NE(q, Quaternion::Euler(10.0f, 20.0f, 31.0f));
}

TEST(QuaternionAlgebra, ToAngleAxisInvertsAngleAxis) {
    float degrees = 0.0f;
    Vector3 axis;
    // A turn of -60 about up comes back as 60 about down: the angle is reported as positive and
    // the axis carries the sign.
    Quaternion::AngleAxis(-60.0f, Vector3::up).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 60.0f, 1e-3f);
    EXPECT_THAT(axis, IsNear(Vector3::down));
    Quaternion::identity.ToAngleAxis(degrees, axis);
    EXPECT_FLOAT_EQ(degrees, 0.0f);
    // The identity has no axis of its own, so a fixed unit axis is returned and callers can use it
    // without a check.
    EXPECT_EQ(axis, Vector3::right);
}

}  // namespace
}  // namespace engine
