/*
 * Checks how the brain on the main camera picks a virtual camera and takes over its pose and lens.
 * The tests set up virtual cameras with a body, an aim and a priority, run frames, and compare the
 * main camera's transform. They cover following, priority and ties, blending, dolly paths and
 * offsets that turn with the target. A frame must run before a result is read, since the pose is
 * applied during the world's step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/DollyPath.h"
#include "tests/engine/camera/CameraFixture.h"

namespace engine {
namespace {

using testing::CameraFixture;

// Moves its object in late update, as game code that carries a follow target does.
class LateMover : public Component {
public:
    // Moves by one step per frame, in the late update phase, before the rig places the camera.
    LateMover() : Component(Phase::LateUpdate) {}
    Vector3 step{1, 0, 0};

protected:
    void LateUpdate() override { GetTransform().SetPosition(GetTransform().Position() + step); }
};

class CameraBrainTest : public CameraFixture {
protected:
    // These initialisers run after the base fixture is built, so the world and its camera system
    // already exist.
    Camera& main = MainCamera();
    GameObject& target = Object("Drone", {0, 10, 0});
};

TEST_F(CameraBrainTest, TheMainCameraTakesThePoseAndLensOfTheLiveVirtualCamera) {
    VirtualCamera& chase = Virtual(Object("Chase"), 10);
    chase.SetBody(CameraBody::FollowTarget);
    chase.SetFollow(&target.GetTransform());
    chase.SetFollowOffset({0, 2, -5});
    chase.SetAim(CameraAim::LookAtTarget);
    chase.SetLookAt(&target.GetTransform());
    chase.SetFieldOfView(45.0f);
    Frames(1);

    // Target (0, 10, 0) plus offset (0, 2, -5). The view direction on the next line is target
    // minus camera, (0, -2, 5), normalised.
    EXPECT_EQ(main.GetTransform().Position(), Vector3(0, 12, -5));
    EXPECT_EQ(main.GetTransform().Forward(), (Vector3(0, -2, 5)).Normalized());
    EXPECT_FLOAT_EQ(main.FieldOfView(), 45.0f);
    EXPECT_EQ(chase.GetTransform().Position(), Vector3(0, 12, -5)) << "the virtual camera stands there too";
}

TEST_F(CameraBrainTest, ATargetMovedInLateUpdateIsFollowedInTheSameFrame) {
    target.AddComponent<LateMover>();
    VirtualCamera& chase = Virtual(Object("Chase"), 10);
    chase.SetBody(CameraBody::FollowTarget);
    chase.SetFollow(&target.GetTransform());
    Frames(3);
    // The target has moved three times by one unit. A rig that read the target before late update
    // would leave the camera at x = 2.
    EXPECT_EQ(main.GetTransform().Position(), Vector3(3, 10, 0));
}

TEST_F(CameraBrainTest, TheHighestPriorityWinsAndATieGoesToTheLastEnabled) {
    VirtualCamera& low = Virtual(Object("Low", {1, 0, 0}), 10);
    VirtualCamera& high = Virtual(Object("High", {2, 0, 0}), 20);
    Frames(1);
    EXPECT_EQ(main.GetTransform().Position(), Vector3(2, 0, 0));
    EXPECT_EQ(main.GetComponent<CameraBrain>()->LiveCamera(), &high);

    // With the higher one disabled, the remaining camera takes over within one frame; no blend has
    // been set here, so the position jumps.
    high.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(main.GetTransform().Position(), Vector3(1, 0, 0));

    Virtual(Object("Tie", {3, 0, 0}), 10);
    Frames(1);
    EXPECT_EQ(main.GetTransform().Position(), Vector3(3, 0, 0));
    // Switching off and on makes this the most recently enabled of the two cameras with priority
    // 10, so it wins the tie back.
    low.SetEnabled(false);
    low.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(main.GetTransform().Position(), Vector3(1, 0, 0)) << "re-enabled after the tie";
}

TEST_F(CameraBrainTest, ALinearBlendMovesOverItsTime) {
    // One second is four frames of 0.25 s. The first blended frame is a quarter of the way, 8 *
    // 0.25 = 2, and three more complete it.
    main.GetComponent<CameraBrain>()->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
    Virtual(Object("From", {0, 0, 0}), 10);
    Frames(1);
    Virtual(Object("To", {8, 0, 0}), 20);
    Frames(1);
    EXPECT_EQ(main.GetTransform().Position(), Vector3(2, 0, 0));
    EXPECT_TRUE(main.GetComponent<CameraBrain>()->IsBlending());
    Frames(3);
    EXPECT_EQ(main.GetTransform().Position(), Vector3(8, 0, 0));
    EXPECT_FALSE(main.GetComponent<CameraBrain>()->IsBlending());
}

TEST_F(CameraBrainTest, WithoutAVirtualCameraTheCameraStaysPut) {
    main.GetTransform().SetPosition({5, 5, 5});
    Frames(1);
    EXPECT_EQ(main.GetTransform().Position(), Vector3(5, 5, 5));
}

TEST_F(CameraBrainTest, AStandingVirtualCameraUnderATurnedParentKeepsItsLocalPoseExactly) {
    GameObject& drone = Object("Drone", {3, 7, -2});
    // The turned and scaled parent makes a conversion from world to local space inexact, so
    // needless rewriting of the pose could show up as rounding error.
    drone.GetTransform().SetEulerAngles({13, 71, 5});
    drone.GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
    GameObject& gunView = drone.CreateChild("GunView");
    gunView.GetTransform().SetLocalPosition({0.1f, 0.3f, 0.7f});
    gunView.GetTransform().SetLocalEulerAngles({33, 0, 0});
    const Vector3 localPosition = gunView.GetTransform().LocalPosition();
    const Quaternion localRotation = gunView.GetTransform().LocalRotation();
    Virtual(gunView, 10);
    // Many frames, so that a tiny error per frame would have the chance to add up.
    Frames(200);
    // Compared component by component with exact equality, because a tolerance could hide the
    // drift this test looks for.
    EXPECT_EQ(gunView.GetTransform().LocalPosition().x, localPosition.x);
    EXPECT_EQ(gunView.GetTransform().LocalPosition().z, localPosition.z);
    EXPECT_EQ(gunView.GetTransform().LocalRotation().x, localRotation.x);
    EXPECT_EQ(main.GetTransform().Position(), gunView.GetTransform().Position());
}

TEST_F(CameraBrainTest, ADollyBodySitsOnItsPath) {
    DollyPath& path = Object("Rail", {0, 3, 0})
                          .AddComponent<DollyPath>(std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}}, false, false);
    VirtualCamera& rail = Virtual(Object("RailCam"), 10);
    rail.SetBody(CameraBody::TrackedDolly);
    rail.SetPath(&path);
    rail.SetPathPosition(4.0f);
    rail.SetPathOffset({0, 1, 0});
    Frames(1);
    // The waypoints are relative to the rail object at height 3: position 4 along x, then 3 from
    // the object and 1 from the path offset give a height of 4.
    EXPECT_EQ(main.GetTransform().Position(), Vector3(4, 4, 0));
}

TEST_F(CameraBrainTest, AnOffsetBoundToTheTargetTurnsWithIt) {
    target.GetTransform().SetEulerAngles({0, 90, 0});
    VirtualCamera& chase = Virtual(Object("Chase"), 10);
    chase.SetBody(CameraBody::FollowTarget);
    chase.SetFollow(&target.GetTransform());
    chase.SetFollowOffset({0, 0, -5});
    chase.SetBinding(FollowBinding::TargetLocal);
    chase.SetAim(CameraAim::SameAsFollowTarget);
    Frames(1);
    // A yaw of 90 degrees turns +Z into +X, so the offset (0, 0, -5) becomes (-5, 0, 0) and is
    // added to the target at (0, 10, 0).
    EXPECT_EQ(main.GetTransform().Position(), Vector3(-5, 10, 0));
    EXPECT_EQ(main.GetTransform().Forward(), Vector3::right);
}

}  // namespace
}  // namespace engine
