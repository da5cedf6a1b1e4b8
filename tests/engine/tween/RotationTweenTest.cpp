/*
 * Plays rotation and punch tweens in fixed frame steps, a quarter of a second unless a test gives
 * another, and compares the value they write with an angle or scale worked out by hand. The tweens
 * read and write a fixture member through lambdas, so a start value has to be in place before the
 * frames that play it. The rotation tests tell apart the ways a turn can be interpreted; the punch
 * tests cover swing, return and argument checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

class RotationTweens : public TweenFixture {
protected:
    // Linear easing keeps the angle proportional to time, so a frame count converts directly into
    // degrees.
    TweenHandle RotateTo(Vector3 euler, float duration, RotateMode mode = RotateMode::ShortestPath) {
        return Tween::Rotate([this] { return rotation; }, [this](Quaternion q) { rotation = q; }, euler,
                             duration, mode)
            .SetEase(Ease::Linear);
    }

    // Yaw in (-180, 180] for comparisons across the 0/360 seam.
    float Yaw() const { return Mathf::DeltaAngle(0.0f, rotation.EulerAngles().y); }

    Quaternion rotation = Quaternion::identity;
};

// The short way is 20 degrees forwards, not 340 back: after 0.25 s the yaw is 355, which Yaw
// reports as -5.
TEST_F(RotationTweens, shortest_path_turns_through_zero_from_350_to_10) {
    rotation = Quaternion::Euler(0.0f, 350.0f, 0.0f);
    RotateTo({0.0f, 10.0f, 0.0f}, 1.0f);
    Frames(1);
    EXPECT_NEAR(Yaw(), -5.0f, 1e-3f);
    Frames(1);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(Yaw(), 10.0f, 1e-3f);
}

// The turn runs at 60 degrees per second, so the yaw is 30 + 90 = 120 after 1.5 s and 210,
// reported as -150, after 3 s. Start and end are the same orientation, so blending between the two
// would not move at all.
TEST_F(RotationTweens, a_full_turn_added_in_local_axes_loops_linearly_and_endlessly) {
    rotation = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    TweenHandle spin =
        RotateTo({0.0f, 360.0f, 0.0f}, 6.0f, RotateMode::AddLocal).SetLoops(-1, LoopType::Restart);
    Frames(6);  // 1.5 s: a quarter turn
    EXPECT_NEAR(Yaw(), 120.0f, 1e-3f);
    Frames(6);  // 3 s: half a turn
    EXPECT_NEAR(Yaw(), -150.0f, 1e-3f);
    Frames(12);  // 6 s: back where it began, and still turning
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
    Frames(6);
    EXPECT_NEAR(Yaw(), 120.0f, 1e-3f);
    // One hundred more loops of 6 s end on the same angle; the wider margin leaves room for
    // rounding over those 600 s.
    Frames(24 * 100);
    EXPECT_NEAR(Yaw(), 120.0f, 1e-2f);
    EXPECT_TRUE(spin.IsActive());
}

TEST_F(RotationTweens, add_local_turns_about_the_targets_own_axis) {
    rotation = Quaternion::Euler(90.0f, 0.0f, 0.0f);  // nose pitched down: local up is world forward
    RotateTo({0.0f, 90.0f, 0.0f}, 1.0f, RotateMode::AddLocal);
    Frames(4);
    // Multiplying on the right applies the added turn in the target's own axes; the other order
    // would turn about world up.
    EXPECT_EQ(rotation, Quaternion::Euler(90.0f, 0.0f, 0.0f) * Quaternion::AngleAxis(90.0f, Vector3::up));
}

TEST_F(RotationTweens, euler_beyond_360_passes_every_angle_between) {
    RotateTo({0.0f, 360.0f, 0.0f}, 1.0f, RotateMode::EulerBeyond360);
    Frames(2);
    // Half a turn may read as 180 or -180 after rounding, so the sign is dropped.
    EXPECT_NEAR(std::fabs(Yaw()), 180.0f, 1e-3f);
    Frames(1);
    EXPECT_NEAR(Yaw(), -90.0f, 1e-3f);
}

TEST_F(RotationTweens, relative_shortest_path_adds_to_the_start) {
    rotation = Quaternion::Euler(0.0f, 100.0f, 0.0f);
    RotateTo({0.0f, 45.0f, 0.0f}, 1.0f).SetRelative();
    Frames(4);
    EXPECT_EQ(rotation, Quaternion::Euler(0.0f, 145.0f, 0.0f));
}

TEST_F(RotationTweens, quaternion_to_takes_the_short_way) {
    rotation = Quaternion::Euler(0.0f, 340.0f, 0.0f);
    Tween::To([this] { return rotation; }, [this](Quaternion q) { rotation = q; },
              Quaternion::Euler(0.0f, 20.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

class PunchTweens : public TweenFixture {
protected:
    Vector3 scale = Vector3::one;
};

TEST_F(PunchTweens, a_punch_swings_out_towards_the_punch_and_returns_to_the_start) {
    Tween::Punch([this] { return scale; }, [this](Vector3 s) { scale = s; }, Vector3(0.5f, 0.5f, 0.5f), 1.0f,
                 4)
        .SetEase(Ease::Linear);
    float largest = 0.0f;
    float smallest = 1.0f;
    bool firstSwingOutwards = false;
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1, 0.01);
        // Sampled 0.03 s in, during the first swing, because the largest and smallest values alone
        // would not show which side came first.
        if (frame == 2) firstSwingOutwards = scale.x > 1.0f;
        largest = std::max(largest, scale.x);
        smallest = std::min(smallest, scale.x);
        EXPECT_FLOAT_EQ(scale.x, scale.y);
    }
    EXPECT_TRUE(firstSwingOutwards);
    EXPECT_GT(largest, 1.3f);
    EXPECT_LE(largest, 1.5f);
    EXPECT_LT(smallest, 0.8f);
    EXPECT_EQ(scale, Vector3::one);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

// The last argument is the elasticity; at 0 the swings stay on the punch side, so x never drops
// below its start of 1.
TEST_F(PunchTweens, without_elasticity_a_punch_never_passes_back_beyond_the_start) {
    Tween::Punch([this] { return scale; }, [this](Vector3 s) { scale = s; }, Vector3(1.0f, 0.0f, 0.0f), 1.0f,
                 5, 0.0f);
    for (int frame = 0; frame < 50; ++frame) {
        Frames(1, 0.02);
        EXPECT_GE(scale.x, 1.0f);
    }
    EXPECT_EQ(scale, Vector3::one);
}

TEST_F(PunchTweens, bad_vibrato_or_elasticity_is_an_error) {
    const auto get = [this] { return scale; };
    const auto set = [this](Vector3 s) { scale = s; };
    EXPECT_THROW(Tween::Punch(get, set, Vector3::one, 1.0f, 0), std::invalid_argument);
    EXPECT_THROW(Tween::Punch(get, set, Vector3::one, 1.0f, 10, 1.5f), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
