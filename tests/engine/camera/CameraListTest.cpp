/*
 * Checks which cameras a world lists and which of them counts as the main one. Cameras are
 * created, disabled, deactivated and destroyed, and the static lookups on Camera are asked again
 * after each change. A last test builds a world without the camera system to see the error this
 * gives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/camera/CameraFixture.h"

namespace engine {
namespace {

using testing::CameraFixture;
using ::testing::ElementsAre;

class CameraListTest : public CameraFixture {};

TEST_F(CameraListTest, CamerasAreListedInCreationOrderWhileEnabled) {
    Camera& units = Object("Units").AddComponent<Camera>();
    Camera& main = MainCamera();
    Camera& preview = Object("Preview").AddComponent<Camera>();
    EXPECT_THAT(Camera::AllCameras(world.GetServices()), ElementsAre(&units, &main, &preview));

    // Disabling the component and deactivating its object both take a camera off the list.
    units.SetEnabled(false);
    preview.GetGameObject().SetActive(false);
    EXPECT_THAT(Camera::AllCameras(world.GetServices()), ElementsAre(&main));

    units.SetEnabled(true);
    EXPECT_THAT(Camera::AllCameras(world.GetServices()), ElementsAre(&units, &main))
        << "re-enabling keeps its place";
}

TEST_F(CameraListTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(world.GetServices()), nullptr);
    // This camera is older than the tagged ones but has no tag, so the lookup must pass over it.
    Object("Units").AddComponent<Camera>();
    Camera& first = MainCamera("First");
    Camera& second = MainCamera("Second");
    EXPECT_EQ(Camera::Main(world.GetServices()), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world.GetServices()), &second);
    Destroy(second.GetGameObject());
    // The lookup is asked only after a frame has run since Destroy. "First" is still disabled, so
    // no tagged camera is left.
    Frames(1);
    EXPECT_EQ(Camera::Main(world.GetServices()), nullptr);
}

TEST(CameraWithoutSystem, IsAnErrorNamingTheMissingSystem) {
    LogCapture log;
    // A bare world instead of the fixture, which would have added the camera system.
    World world;
    GameObject& object = world.GetSceneManager().StartScene().CreateRoot("Eye");
    object.AddComponent<Camera>();
    EXPECT_TRUE(log.Contains("Camera.Awake failed on 'Eye': Services::Require: no engine::CameraSystem"));
}

}  // namespace
}  // namespace engine
