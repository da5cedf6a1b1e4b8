#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/drone/camera/RigFixture.h"

namespace Game::Scripts::Drone::Testing {
namespace {

constexpr double degrees = 3.14159265358979323846 / 180.0;
constexpr float cameraHeight = 10.0f;

// The main camera stands where the test puts it (no brain), 10 above the ground looking north (+z);
// the look point starts on the ground 40 degrees from straight down, and a full-strength drag moves it
// in one frame.
class TouchLook : public RigFixture {
protected:
    void MakeLookRig(RigOptions options = {}) {
        options.brain = false;
        MakeRig(options);
        mainCamera->GetTransform().SetPosition({0, cameraHeight, 0});
        world.Step();
        PlaceLookPointAt(40.0);
    }

    // On the ground straight ahead of the camera, `angle` degrees from straight down.
    static float GroundAheadAt(double angle) {
        return static_cast<float>(static_cast<double>(cameraHeight) * std::tan(angle * degrees));
    }
    void PlaceLookPointAt(double angle) {
        lookPoint->GetTransform().SetPosition({0, 0, GroundAheadAt(angle)});
    }
    engine::Vector3 LookPoint() const { return lookPoint->GetTransform().Position(); }

    // Past the 3 s before touch look starts.
    void WaitForTouchLook() {
        Seconds(DroneCameraController::TouchLookDelaySeconds + 0.25);
        ASSERT_TRUE(droneCamera->IsTouchLookOn());
    }
};

struct BandCase {
    const char* name;
    double angle;
    bool moves;
};

class TouchLookBand : public TouchLook, public ::testing::WithParamInterface<BandCase> {};

// A drag whose result would tilt the view outside 3..80 degrees from straight down is refused for that
// frame (the look point stays), never clamped to the edge; the edges themselves are inside.
TEST_P(TouchLookBand, moves_the_look_point_only_within_three_to_eighty_degrees_from_straight_down) {
    MakeLookRig();
    WaitForTouchLook();
    PlaceLookPointAt(40.0);
    const engine::Vector3 before = LookPoint();
    const float target = GroundAheadAt(GetParam().angle);
    input.velocity = {0.0f, target - before.z};

    world.Step();

    if (GetParam().moves) {
        EXPECT_NEAR(LookPoint().z, target, 1e-4f);
    } else {
        EXPECT_EQ(LookPoint(), before);
    }
    EXPECT_NEAR(droneCamera->TargetPosition().z, target, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Angles, TouchLookBand,
                         ::testing::Values(BandCase{"below_the_band", 2.99, false},
                                           BandCase{"lower_edge", 3.0, true}, BandCase{"inside", 60.0, true},
                                           BandCase{"upper_edge", 80.0, true},
                                           BandCase{"above_the_band", 80.01, false}),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.name; });

TEST_F(TouchLook, waits_three_seconds_from_the_drones_start_before_it_follows_touch) {
    MakeLookRig();
    const engine::Vector3 start = LookPoint();
    input.velocity = {0.0f, 0.25f};
    Seconds(2.75);
    EXPECT_FALSE(droneCamera->IsTouchLookOn());
    EXPECT_EQ(LookPoint(), start);

    Seconds(0.5);
    EXPECT_TRUE(droneCamera->IsTouchLookOn());
    EXPECT_GT(LookPoint().z, start.z);
}

TEST_F(TouchLook, follows_the_cameras_right_and_flattened_forward_scaled_by_sensitivity_and_frame_time) {
    // 0.125 s x 4 = half of the drag per frame.
    playerConfig.sensitivity = {4.0f, 4.0f};
    MakeLookRig();
    WaitForTouchLook();
    mainCamera->GetTransform().SetRotation(engine::Quaternion::Euler(30.0f, 90.0f, 0.0f));
    lookPoint->GetTransform().SetPosition({5, 0, 0});
    input.velocity = {2.0f, 4.0f};

    world.Step();

    // Facing east and tilted down: forward on the ground is +x, right is -z.
    const engine::Vector3 moved = LookPoint();
    EXPECT_NEAR(moved.x, 5.0f + 2.0f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    EXPECT_NEAR(moved.z, -1.0f, 1e-4f);
    EXPECT_NEAR(droneCamera->TargetPosition().x, 9.0f, 1e-4f);
    EXPECT_NEAR(droneCamera->TargetPosition().z, -2.0f, 1e-4f);
}

// Straight overhead the camera's forward has no horizontal part: the vertical drag does nothing and
// the sideways one still moves along the camera's right, never along a direction made of nothing.
TEST_F(TouchLook, a_camera_straight_overhead_drags_only_sideways) {
    MakeLookRig();
    WaitForTouchLook();
    mainCamera->GetTransform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    lookPoint->GetTransform().SetPosition({0, 0, 1});
    input.velocity = {0.0f, 3.0f};
    world.Step();
    EXPECT_EQ(LookPoint(), (engine::Vector3{0, 0, 1}));

    input.velocity = {2.0f, 3.0f};
    world.Step();
    EXPECT_NEAR(LookPoint().x, 2.0f, 1e-4f);
    EXPECT_NEAR(LookPoint().z, 1.0f, 1e-4f);
}

TEST_F(TouchLook, does_nothing_while_the_input_is_locked) {
    MakeLookRig();
    WaitForTouchLook();
    const engine::Vector3 start = LookPoint();
    input.velocity = {0.0f, 1.0f};
    input.LockInput(*lookPoint);
    world.Step(3);
    EXPECT_EQ(LookPoint(), start);
}

TEST_F(TouchLook, is_frozen_between_waves_and_back_with_the_next_wave) {
    MakeLookRig();
    WaitForTouchLook();
    const engine::Vector3 start = LookPoint();
    levelEvents.OnWaveEnd().Execute({});
    input.velocity = {0.0f, 0.5f};
    world.Step(2);
    EXPECT_FALSE(droneCamera->IsTouchLookOn());
    EXPECT_EQ(LookPoint(), start);

    // A second start while it runs leaves one look step: one frame moves it once.
    levelEvents.OnWaveStart().Execute({});
    levelEvents.OnWaveStart().Execute({});
    world.Step();
    EXPECT_NEAR(LookPoint().z, start.z + 0.5f, 1e-4f);
}

TEST_F(TouchLook, keeps_the_aiming_camera_and_the_additive_cameras_on_the_drone_and_stops_when_disabled) {
    MakeRig();
    world.Step(2);
    const engine::Vector3 dronePosition = drone->GetTransform().Position();
    EXPECT_EQ(machineGunLookAtCamera->GetTransform().Position(), dronePosition);
    EXPECT_EQ(additiveCamera->GetTransform().Position(), dronePosition);

    droneCamera->SetEnabled(false);
    additiveCamera->GetTransform().SetPosition({1, 2, 3});
    world.Step(2);
    EXPECT_EQ(additiveCamera->GetTransform().Position(), (engine::Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace Game::Scripts::Drone::Testing
