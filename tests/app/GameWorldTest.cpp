/*
 * Checks an assembled game world: that its services can be found, and that a scripted press
 * travels through input, camera and physics to a component. A small content object that adds one
 * layer replaces the game's configuration, and saves go to a data directory under a temporary
 * folder. The press test builds its scene first, then adds the input script and steps the world by
 * a fixed number of frames, so the expected frame numbers are exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/src/GameWorld.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/di/ContainerSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/sdk/IAdMediationSdk.h"
#include "engine/sdk/IAnalyticsSdk.h"
#include "engine/sdk/IAttributionSdk.h"
#include "engine/sdk/ISocialSdk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace dronegame {
namespace {

// Layer 7 gives the service test a name to look up; the last two members are left empty.
GameContent SmallContent(const std::filesystem::path& folder) {
    engine::Layers layers;
    layers.Define(7, "Unit");
    return {engine::ContentRoot(folder), layers, {}, {}};
}

// Takes presses and releases, as a 3-D object the player taps.
class PressRecorder final : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData&) override {
        // Keeps the frame number with the event, so the test checks when the press arrived as well
        // as that it did.
        heard.push_back("down at frame " + std::to_string(GetServices().GetTime().FrameCount()));
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        heard.push_back("up at frame " + std::to_string(GetServices().GetTime().FrameCount()));
    }

    std::vector<std::string> heard;
};

class GameWorldTest : public ::testing::Test {
protected:
    // Must stay declared before game: its path is used to build game, and members are destroyed in
    // reverse order, so the folder outlives the world that writes to it.
    engine::testing::TemporaryDirectory temporary;
    GameWorld game{SmallContent(temporary.Path()), engine::DataDirectory(temporary.Path() / "data"), {}};
};

TEST_F(GameWorldTest, provides_the_engine_systems_and_platform_services_with_the_content_layers) {
    const engine::Services& services = game.GetWorld().GetServices();
    EXPECT_NO_THROW({
        services.Require<engine::Input>();
        services.Require<engine::EventSystem>();
        services.Require<engine::PhysicsSystem>();
        services.Require<engine::NavigationSystem>();
        services.Require<engine::AnimationSystem>();
        services.Require<engine::CameraSystem>();
        services.Require<engine::di::ContainerSystem>();
        services.Require<engine::IApplication>();
        services.Require<engine::IHaptics>();
        services.Require<engine::IAudioManager>();
        services.Require<engine::IAdMediationSdk>();
        services.Require<engine::IAnalyticsSdk>();
        services.Require<engine::IAttributionSdk>();
        services.Require<engine::ISocialSdk>();
        services.Require<engine::SdkAccountSettings>();
    });
    EXPECT_EQ(services.GetLayers().NameToLayer("Unit"), 7);
    EXPECT_EQ(services.Require<engine::IApplication>().Version(), DRONE_PROJECT_VERSION);

    // No frame or separate save call follows, so the file has to exist as soon as SetString
    // returns.
    services.Require<engine::IKeyValueStore>().SetString("Key", "Value");
    EXPECT_TRUE(std::filesystem::is_regular_file(temporary.Path() / "data" / "store.json"));
}

TEST_F(GameWorldTest, a_scripted_press_by_path_reaches_the_3d_object_under_it) {
    engine::Scene& scene = game.GetWorld().GetSceneManager().StartScene();
    engine::GameObject& cameraObject = scene.CreateRoot("Main Camera");
    cameraObject.SetTag(std::string(engine::Camera::mainCameraTag));
    cameraObject.AddComponent<engine::Camera>();
    engine::GameObject& depot = scene.CreateRoot("Depot");
    // Door is given no position of its own, so moving Depot is what places it, away from the
    // centre of the view. The script names a path rather than a pixel, so the press has to be
    // aimed through the main camera.
    depot.GetTransform().SetPosition({4.0f, -2.0f, 25.0f});
    engine::GameObject& door = depot.CreateChild("Door");
    door.AddComponent<engine::BoxCollider>().SetSize({3.0f, 3.0f, 3.0f});
    auto& recorder = door.AddComponent<PressRecorder>();
    // A decoy in front of the camera's centre, so only a press at the door's own pixel reaches it.
    engine::GameObject& decoy = scene.CreateRoot("Decoy");
    decoy.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    decoy.AddComponent<engine::BoxCollider>();

    game.GetInput().AddSource(engine::ScriptedInputSource::FromText(
        "{\"frame\": 2, \"press\": \"Depot/Door\"}\n{\"frame\": 4, \"release\": \"Depot/Door\"}\n"));
    // Five steps take the world past frames 2 and 4, so both scripted events fall within this
    // call.
    game.GetWorld().Step(5);

    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"down at frame 2", "up at frame 4"}));
}

}  // namespace
}  // namespace dronegame
