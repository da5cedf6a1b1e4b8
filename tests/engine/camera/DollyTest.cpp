/*
 * Checks paths made of waypoints and the two components that travel along them, the cart and the
 * follower. The path tests evaluate points in different units, under a transform, and with
 * smoothing. The travel tests set a path and a speed, run quarter-second frames, and compare the
 * distance covered and the pose with values worked out by hand. Most of them share an L-shaped
 * path, which makes a turn easy to tell from a straight run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/DollyCart.h"
#include "engine/camera/PathFollower.h"
#include "tests/engine/camera/CameraFixture.h"

namespace engine {
namespace {

using testing::CameraFixture;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class DollyTest : public CameraFixture {
protected:
    // Straight segments: 10 along x, then 10 along z; 20 long.
    DollyPath& Corner(bool looped = false) {
        return Object("Path").AddComponent<DollyPath>(
            std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, looped, false);
    }
};

struct PathCase {
    float position;
    PathUnits units;
    Vector3 expected;
};

class PathPositionTest : public DollyTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathPositionTest, EveryUnitNamesTheSamePoints) {
    ExpectNear(Corner().EvaluatePosition(GetParam().position, GetParam().units), GetParam().expected);
}

// On the path of length 20, distance 15 is five units into the second segment. Normalized 0.75 *
// 20 is the same 15, and 1.5 path units is halfway from waypoint 1 to waypoint 2. Values of -3 and
// 99 clamp to the two ends.
INSTANTIATE_TEST_SUITE_P(Units, PathPositionTest,
                         ::testing::Values(PathCase{5, PathUnits::Distance, {5, 0, 0}},
                                           PathCase{15, PathUnits::Distance, {10, 0, 5}},
                                           PathCase{0.75f, PathUnits::Normalized, {10, 0, 5}},
                                           PathCase{1.5f, PathUnits::PathUnits, {10, 0, 5}},
                                           PathCase{-3, PathUnits::Distance, {0, 0, 0}},
                                           PathCase{99, PathUnits::Distance, {10, 0, 10}}));

TEST_F(DollyTest, APathLiesInItsObjectsSpace) {
    DollyPath& path = Corner();
    path.GetTransform().SetPosition({0, 5, 0});
    path.GetTransform().SetLocalScale({2, 2, 2});
    // Length is measured in world space: 20 local units at scale 2. Distance 30 is therefore 20
    // along x and 10 along z, raised by the object's height of 5.
    EXPECT_NEAR(path.Length(), 40.0f, 1e-3f);
    ExpectNear(path.EvaluatePosition(30, PathUnits::Distance), {20, 5, 10});
    ExpectNear(path.EvaluateTangent(30, PathUnits::Distance), Vector3::forward);
}

TEST_F(DollyTest, ASmoothPathPassesThroughItsWaypoints) {
    DollyPath& path = Corner();
    path.SetSmooth(true);
    ExpectNear(path.EvaluatePosition(1.0f, PathUnits::PathUnits), {10, 0, 0});
    ExpectNear(path.EvaluatePosition(2.0f, PathUnits::PathUnits), {10, 0, 10});
    // A straight second segment would stay at x = 10, so a larger value proves that the path
    // curves between waypoints.
    EXPECT_GT(path.EvaluatePosition(1.5f, PathUnits::PathUnits).x, 10.0f) << "the curve bows outward";
}

TEST_F(DollyTest, ACartClampsAtTheEndOfAnOpenPath) {
    DollyCart& cart = Object("Cart").AddComponent<DollyCart>();
    cart.SetPath(&Corner());
    cart.SetSpeed(8.0f);
    // Four frames are one second, which at speed 8 covers 8 units. The eight frames further down
    // would bring the total to 24, past the length of 20, so the cart stops at the end.
    Frames(4);
    EXPECT_FLOAT_EQ(cart.Position(), 8.0f);
    ExpectNear(cart.GetTransform().Position(), {8, 0, 0});
    EXPECT_EQ(cart.GetTransform().Forward(), Vector3::right);
    Frames(8);
    EXPECT_FLOAT_EQ(cart.Position(), 20.0f);
    ExpectNear(cart.GetTransform().Position(), {10, 0, 10});
}

TEST_F(DollyTest, ACartGoesRoundALoopedPath) {
    DollyCart& cart = Object("Cart").AddComponent<DollyCart>();
    DollyPath& loop = Corner(true);
    cart.SetPath(&loop);
    // Closing the loop adds the diagonal from (10, 0, 10) back to the origin, 14.1421 long, to the
    // 20 units of the open path.
    EXPECT_NEAR(loop.Length(), 34.1421f, 1e-3f);
    cart.SetSpeed(10.0f);
    Frames(16);
    // Four seconds at speed 10 make 40 units; one full round is taken off, which leaves about
    // 5.858.
    EXPECT_NEAR(cart.Position(), 40.0f - 34.1421f, 1e-3f);
}

TEST_F(DollyTest, SettingACartsPositionPlacesItAtOnce) {
    DollyCart& cart = Object("Cart").AddComponent<DollyCart>();
    cart.SetPath(&Corner());
    cart.SetPosition(15.0f);
    // No frame has run, so the setter itself must have moved the cart.
    ExpectNear(cart.GetTransform().Position(), {10, 0, 5});
    cart.SetPositionUnits(PathUnits::Normalized);
    // Changing the units converts the stored position instead of reinterpreting it: 15 of 20
    // becomes 0.75, and the cart stays at the same point.
    EXPECT_NEAR(cart.Position(), 0.75f, 1e-4f);
}

// One row per wrap mode, with the distance and direction expected after the same run.
struct FollowCase {
    const char* name;
    FollowWrapMode mode;
    float distance;
    bool forward;
};

class PathFollowerTest : public DollyTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(PathFollowerTest, AtTheEndTheFollowerStopsStartsOverOrTurnsBack) {
    PathFollower& drone = Object("Drone").AddComponent<PathFollower>();
    drone.SetPath(
        &Object("Line").AddComponent<DollyPath>(std::vector<Vector3>{{0, 0, 0}, {20, 0, 0}}, false, false));
    drone.SetWrapMode(GetParam().mode);
    drone.SetFollowSpeed(8.0f);
    // Three seconds at speed 8 make 24 units on a line of 20. Clamp stays at 20, Loop starts over
    // and reaches 4, and PingPong turns back to 16 and now moves backward.
    Frames(12);
    EXPECT_NEAR(drone.Distance(), GetParam().distance, 1e-3f);
    EXPECT_EQ(drone.MovingForward(), GetParam().forward);
    ExpectNear(drone.GetTransform().Position(), {GetParam().distance, 0, 0});
    // Facing follows the direction of travel, so the follower looks left on its way back.
    EXPECT_EQ(drone.GetTransform().Forward(), GetParam().forward ? Vector3::right : Vector3::left);
}

INSTANTIATE_TEST_SUITE_P(Modes, PathFollowerTest,
                         ::testing::Values(FollowCase{"Clamp", FollowWrapMode::Clamp, 20, true},
                                           FollowCase{"Loop", FollowWrapMode::Loop, 4, true},
                                           FollowCase{"PingPong", FollowWrapMode::PingPong, 16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DollyTest, AStoppedFollowerStaysWhereItIs) {
    PathFollower& drone = Object("Drone").AddComponent<PathFollower>();
    drone.SetPath(&Corner());
    // A quarter of 20 is 5 units along x. No follow speed is set, so the frames must leave the
    // follower there.
    drone.SetPercent(0.25f);
    Frames(3);
    ExpectNear(drone.GetTransform().Position(), {5, 0, 0});
    EXPECT_FLOAT_EQ(drone.Percent(), 0.25f);
}

}  // namespace
}  // namespace engine
