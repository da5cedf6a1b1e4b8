#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "drone/camera/CameraController.h"
#include "drone/camera/DroneCameraController.h"
#include "drone/input/IInput.h"
#include "engine/camera/Camera.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

// A finger put down in the middle of the screen, dragged up 10 pixels a frame for half a second and
// lifted; then the zoom button.
std::string LookAroundScript(std::uint64_t first) {
    std::string script;
    const auto touch = [&script](std::uint64_t frame, int y, const char* phase) {
        script += "{\"frame\": " + std::to_string(frame) +
                  ", \"touch\": [{\"id\": 0, \"x\": 540, \"y\": " + std::to_string(y) + ", \"phase\": \"" +
                  phase + "\"}]}\n";
    };
    touch(first, 700, "began");
    for (int i = 1; i <= 30; ++i) touch(first + i, 700 + 10 * i, "moved");
    touch(first + 31, 1000, "ended");
    script += "{\"frame\": " + std::to_string(first + 40) + ", \"click\": \"HUD/ZoomButton\"}\n";
    return script;
}

constexpr std::uint64_t firstTouchFrame = 1000;

// Degrees between the direction and straight down.
double FromStraightDown(engine::Vector3 direction) {
    double degrees = 0.0;
    EXPECT_TRUE(Scripts::Drone::DroneCameraController::AngleFromStraightDown(direction, degrees));
    return degrees;
}

using DroneCamera = ScenarioFixture;

TEST_F(DroneCamera, flies_the_intro_then_looks_down_from_the_drone_and_around_by_scripted_touches) {
    const std::filesystem::path input = temporary.Path() / "look.jsonl";
    engine::testing::WriteWholeFile(input, LookAroundScript(firstTouchFrame));
    options.inputFile = input;
    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::di::Scope& application = ApplicationScope(*game);
    // The third mission: the view goes to the aiming camera by itself.
    application.Resolve<Scripts::Infrastructure::IPlayerDataController>().Data().Level = 2;
    application.Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());

    engine::World& world = game->GetWorld();
    const auto rigs = world.GetServices().FindObjectsOfType<Scripts::Drone::CameraController>();
    const auto drones = world.GetServices().FindObjectsOfType<Scripts::Drone::DroneCameraController>();
    ASSERT_EQ(rigs.size(), 1u);
    ASSERT_EQ(drones.size(), 1u);
    const Scripts::Drone::DroneCameraController& drone = *drones.front();
    ASSERT_TRUE(drone.lookPoint);
    auto& touch = application.Resolve<Scripts::IInput>();
    auto& mainCamera = application.Resolve<engine::Camera>();

    // The battle flow announces the start a moment after the gameplay scene starts: the intro flies with
    // touch locked, 2 s + 1 s.
    world.Step(6);
    application.Resolve<Scripts::Infrastructure::LevelEvents>().OnGameStart().Execute();
    world.Step(60);
    EXPECT_TRUE(touch.InputIsLocked());
    world.Step(150);
    EXPECT_FALSE(touch.InputIsLocked());

    while (world.GetTime().FrameCount() < firstTouchFrame) world.Step();
    // From the drone, down onto the level, within the look band.
    const engine::Vector3 dronePosition = drone.GetTransform().Position();
    EXPECT_LT(engine::Vector3::Distance(mainCamera.GetTransform().Position(), dronePosition), 0.5f);
    EXPECT_GT(dronePosition.y, 20.0f);
    const engine::Vector3 lookBefore = drone.lookPoint->GetTransform().Position();
    const double tiltBefore = FromStraightDown(lookBefore - mainCamera.GetTransform().Position());
    EXPECT_GE(tiltBefore, 3.0);
    EXPECT_LE(tiltBefore, 80.0);
    EXPECT_GT(FromStraightDown(mainCamera.GetTransform().Forward()), 3.0);
    EXPECT_LT(FromStraightDown(mainCamera.GetTransform().Forward()), 80.0);
    EXPECT_FLOAT_EQ(mainCamera.FieldOfView(), 60.0f);

    while (world.GetTime().FrameCount() < firstTouchFrame + 60) world.Step();
    // Dragging up pushes the look point ahead, farther from below the drone; the zoom narrows the lens.
    const engine::Vector3 lookAfter = drone.lookPoint->GetTransform().Position();
    EXPECT_GT(engine::Vector3::Distance(lookAfter, lookBefore), 10.0f);
    const double tiltAfter = FromStraightDown(lookAfter - mainCamera.GetTransform().Position());
    EXPECT_GT(tiltAfter, tiltBefore);
    EXPECT_LE(tiltAfter, 80.0);
    EXPECT_FLOAT_EQ(mainCamera.FieldOfView(), 40.0f);
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("Lock is removed. LocksCount: 0")));
    EXPECT_THAT(log.Lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr(" failed on "))));
}

}  // namespace
}  // namespace Game::Scenarios::Testing
