/*
 * Checks how the camera controller sets up its rig at start and then answers to the HUD's zoom and
 * opening, the distance to the nearest enemy, state changes and the start of the battle. A test
 * first sets the level data, the distance or the player configuration it needs, builds the rig
 * with MakeRig, and steps the world, which runs the controller's start. The aliases of RigFixture
 * give the groups of tests their own suite names over the same set-up.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tests/drone/camera/RigFixture.h"

namespace Game::Scripts::Drone::Testing {
namespace {

// The distance for a battle without enemies. Its minimum with the range is the range itself, so
// the curve is read at 1.
constexpr float infinity = std::numeric_limits<float>::infinity();

using CameraControllerStart = RigFixture;

TEST_F(CameraControllerStart, sets_up_the_rig_speeds_lenses_carts_and_masks) {
    MakeRig({.disableCameraIncrementSpeed = true, .followSpeed = 5.0f, .specialStartPos = 4.0f});
    // Differs from the 60 expected of the aiming cameras, so a lens copied from the main camera
    // would show.
    mainCamera->SetFieldOfView(70.0f);
    world.Step();

    EXPECT_EQ(controller->DefaultSpeed(), 5.0f);
    // The authored speed of 5 is remembered, but the follower stands still until the battle
    // starts.
    EXPECT_EQ(follower->FollowSpeed(), 0.0f);
    EXPECT_EQ(machineGunCamera->FieldOfView(), 60.0f);
    EXPECT_EQ(machineGunLookAtCamera->FieldOfView(), 60.0f);
    EXPECT_EQ(machineGunCamera->LookAt(), &lookPoint->GetTransform());
    EXPECT_EQ(controller->SpecialStartPos(), 4.0f);
    EXPECT_EQ(startCart->Position(), 0.0f);
    EXPECT_EQ(mainCamera->CullingMask(), 0b0011u);
    EXPECT_EQ(controller->UnitsCamera(), nullptr);
}

TEST_F(CameraControllerStart, gives_the_second_camera_the_main_cameras_field_of_view_every_frame) {
    MakeRig();
    // Made before the first step, so it is there when the controller's start looks for a second
    // camera; the test above has none and gets null.
    engine::Camera& units =
        world.GetSceneManager().StartScene().CreateRoot("Units Camera").AddComponent<engine::Camera>();
    world.Step();
    ASSERT_EQ(controller->UnitsCamera(), &units);
    controller->SetState(CameraState::Control);

    hud->zoomDefaultButton->Press();
    // Two frames let the zoomed lens reach the main camera and pass from there to the second one.
    world.Step(2);
    EXPECT_EQ(units.FieldOfView(), mainCamera->FieldOfView());
    EXPECT_FLOAT_EQ(units.FieldOfView(), 40.0f);
}

TEST_F(CameraControllerStart, culls_with_the_battle_mask_from_the_huds_first_open_on) {
    MakeRig();
    world.Step();
    EXPECT_EQ(mainCamera->CullingMask(), 0b0011u);

    hud->Open();
    // Bit 2 joins the mask as soon as the HUD opens, with no step between.
    EXPECT_EQ(mainCamera->CullingMask(), 0b0111u);
    // Only the first open start changes it.
    mainCamera->SetCullingMask(0b1000u);
    // Leaves time for the opening, and below for the closing, to finish, so the last Open is a
    // full new one.
    Seconds(2.0);
    hud->Close();
    Seconds(2.0);
    hud->Open();
    EXPECT_EQ(mainCamera->CullingMask(), 0b1000u);
}

TEST_F(CameraControllerStart, a_rig_without_its_cameras_stops_its_start_naming_what_is_missing) {
    engine::LogCapture capture;
    MakeRig();
    // Cleared before the step, because the start is what checks them. Both names are expected in
    // one message, so the check has to gather what is missing before it stops.
    controller->machineGunCamera = nullptr;
    controller->_curve = nullptr;
    world.Step();
    EXPECT_TRUE(capture.Contains("lacks machineGunCamera, _curve"))
        << ::testing::PrintToString(capture.Lines());
}

using CameraZoom = RigFixture;

TEST_F(CameraZoom, the_huds_zoom_narrows_both_aiming_cameras_by_twenty_degrees_and_back) {
    MakeRig();
    world.Step();
    controller->SetState(CameraState::Control);

    // The same button works both ways: 60 - 20 = 40 on the first press, and back to 60 on the
    // second. Both aiming lenses change within the press itself.
    hud->zoomDefaultButton->Press();
    EXPECT_FLOAT_EQ(machineGunCamera->FieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(machineGunLookAtCamera->FieldOfView(), 40.0f);
    world.Step(2);
    EXPECT_FLOAT_EQ(mainCamera->FieldOfView(), 40.0f) << "the brain shows the aiming camera's lens";

    hud->zoomDefaultButton->Press();
    EXPECT_FLOAT_EQ(machineGunCamera->FieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(machineGunLookAtCamera->FieldOfView(), 60.0f);
}

struct SpeedUpCase {
    const char* name;
    float distance;
    float range;
    // Where the curve is read.
    float curveAt;
};

class CameraSpeedUp : public RigFixture, public ::testing::WithParamInterface<SpeedUpCase> {};

// The follower runs at its authored speed plus the curve at min(d, r) / r times the increment, from the
// aiming camera's place; no enemy reads the curve at 1.
TEST_P(CameraSpeedUp, reads_the_curve_at_the_nearest_enemys_share_of_the_range) {
    const SpeedUpCase& speedUp = GetParam();
    playerConfig.cameraSpeedIncrementRange = speedUp.range;
    units.distance = speedUp.distance;
    MakeRig({.followSpeed = 5.0f});
    world.Step();

    // An enemy at 25 of 100 reads the curve at 0.25, giving 5 + 0.25 x 40 = 15; at the range or
    // beyond it is 5 + 40 = 45. Multiplying curveAt directly relies on the rig's curve returning
    // its input.
    EXPECT_FLOAT_EQ(follower->FollowSpeed(), 5.0f + speedUp.curveAt * 40.0f);
    EXPECT_EQ(units.askedFrom, &machineGunLookAtCamera->GetTransform());

    // The battle's start sets the authored speed, which this frame's speed-up replaces.
    levelEvents.OnGameStart().Execute();
    EXPECT_EQ(follower->FollowSpeed(), 5.0f);
    world.Step();
    EXPECT_FLOAT_EQ(follower->FollowSpeed(), 5.0f + speedUp.curveAt * 40.0f);
}

INSTANTIATE_TEST_SUITE_P(Distances, CameraSpeedUp,
                         ::testing::Values(SpeedUpCase{"enemy_at_the_camera", 0.0f, 100.0f, 0.0f},
                                           SpeedUpCase{"enemy_at_a_quarter", 25.0f, 100.0f, 0.25f},
                                           SpeedUpCase{"enemy_at_the_range", 100.0f, 100.0f, 1.0f},
                                           SpeedUpCase{"enemy_beyond_the_range", 400.0f, 100.0f, 1.0f},
                                           SpeedUpCase{"no_enemy", infinity, 100.0f, 1.0f},
                                           // A range of zero would divide by zero; it reads the far end too.
                                           SpeedUpCase{"no_range", 10.0f, 0.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<SpeedUpCase>& info) { return info.param.name; });

// A plain TEST_F on the parameterised fixture: it runs once and has no parameter, so it must not
// call GetParam.
TEST_F(CameraSpeedUp, is_left_out_when_the_scene_disables_it) {
    units.distance = 0.0f;
    MakeRig({.disableCameraIncrementSpeed = true, .followSpeed = 5.0f});
    world.Step();
    EXPECT_EQ(follower->FollowSpeed(), 0.0f);
    levelEvents.OnGameStart().Execute();
    world.Step();
    EXPECT_EQ(follower->FollowSpeed(), 5.0f);
    // The registry was not asked for a distance. This check is needed because an enemy at distance
    // 0 adds nothing to the speed, so 5 alone would not prove that the speed-up is off.
    EXPECT_EQ(units.askedFrom, nullptr);
}

using CameraStates = RigFixture;

TEST_F(CameraStates, each_state_fires_its_trigger_and_the_state_driven_camera_shows_its_camera) {
    MakeRig();
    world.Step();
    EXPECT_EQ(states->LiveChild(), introCamera);

    // Lobby comes last because the rig starts in it; its trigger can be seen to work once another
    // state has been shown.
    const struct {
        CameraState state;
        const char* animatorState;
        engine::VirtualCamera* shown;
    } cases[] = {{CameraState::Special, "Special", controlledRocketCamera},
                 {CameraState::Control, "Control", machineGunCamera},
                 {CameraState::LookAt, "LookAt", lookAtEnemiesCamera},
                 {CameraState::Lobby, "Lobby", introCamera}};
    for (const auto& each : cases) {
        controller->SetState(each.state);
        world.Step();
        EXPECT_EQ(animator->CurrentStateName(), each.animatorState);
        EXPECT_EQ(states->LiveChild(), each.shown) << each.animatorState;
    }
}

struct LevelCase {
    int level;
    bool control;
};

class CameraControlAfterStart : public RigFixture, public ::testing::WithParamInterface<LevelCase> {};

// From level 2 on the view goes to Control 4 s after the battle starts; earlier levels stay put.
TEST_P(CameraControlAfterStart, comes_four_seconds_after_the_battle_starts_from_level_two_on) {
    // Set before the rig is made, so the level is in place when the controller starts and when the
    // battle begins.
    data.record.Level = GetParam().level;
    MakeRig();
    world.Step();
    levelEvents.OnGameStart().Execute();
    // The two waits end at 3.75 s and 4.25 s, on either side of the 4 s delay.
    Seconds(3.75);
    EXPECT_EQ(animator->CurrentStateName(), "Lobby");
    Seconds(0.5);
    EXPECT_EQ(animator->CurrentStateName(), GetParam().control ? "Control" : "Lobby");
}

// Levels 1 and 2 sit on both sides of the limit; 0 and 5 cover the rest of each side.
INSTANTIATE_TEST_SUITE_P(Levels, CameraControlAfterStart,
                         ::testing::Values(LevelCase{0, false}, LevelCase{1, false}, LevelCase{2, true},
                                           LevelCase{5, true}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return "level_" + std::to_string(info.param.level);
                         });

using SpecialRocketCameras = RigFixture;

TEST_F(SpecialRocketCameras, follow_and_watch_the_rocket_and_send_the_special_cart_back_to_its_start) {
    MakeRig({.specialStartPos = 4.0f});
    world.Step();
    // Moved away from its start position of 4, so the return is visible.
    specialCart->SetPosition(9.0f);
    // A bare object is enough, since the cameras are given just its transform.
    engine::GameObject& rocket = world.GetSceneManager().StartScene().CreateRoot("Rocket");

    controller->UpdateControlledRocketTargetCamera(rocket.GetTransform());

    // Targets and cart are read without a step, so the call itself must set them.
    EXPECT_EQ(controlledRocketCamera->Follow(), &rocket.GetTransform());
    EXPECT_EQ(controlRocketStartCamera->LookAt(), &rocket.GetTransform());
    EXPECT_EQ(specialCart->Position(), 4.0f);
    EXPECT_EQ(controller->MachineGunLookCamera(), machineGunLookAtCamera);
}

}  // namespace
}  // namespace Game::Scripts::Drone::Testing
