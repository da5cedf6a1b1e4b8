/*
 * Checks the conversions between world points, screen pixels, viewport points and rays. The
 * fixture supplies one camera with easy numbers, and the tests turn or move it, project points,
 * and compare with values worked out by hand or with the way back. The matrices are checked
 * against the same projection, so drawing and picking agree. Screen points carry the depth along
 * the view axis in z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/engine/camera/CameraFixture.h"

namespace engine {
namespace {

using testing::CameraFixture;

// Compares per axis with a tolerance, since projection and rotation leave small rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 90-degree camera at the origin looking down +Z: at depth d the screen spans +-d * 4/3 by +-d.
class CameraProjectionTest : public CameraFixture {
protected:
    // The camera member is initialised before this body runs, so it can be used here.
    CameraProjectionTest() { camera.SetFieldOfView(90.0f); }

    Camera& camera = Object("Eye").AddComponent<Camera>();
};

struct ScreenCase {
    const char* name;
    Vector3 world;
    Vector3 screen;
};

class WorldToScreenTest : public CameraProjectionTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WorldToScreenTest, GivesPixelsFromTheBottomLeftAndTheDepth) {
    ExpectNear(camera.WorldToScreenPoint(GetParam().world), GetParam().screen);
}

// For "Ahead", the half extents at depth 10 are 40/3 and 10, so x = 400 + 5 / (40/3) * 400 = 550
// and y = 300 + 2/10 * 300 = 360. Behind the camera the division by a negative depth flips both
// offsets, giving 250 and 240, and z stays negative.
INSTANTIATE_TEST_SUITE_P(
    Points, WorldToScreenTest,
    ::testing::Values(ScreenCase{"Centre", {0, 0, 10}, {400, 300, 10}},
                      ScreenCase{"TopRight", {40.0f / 3.0f, 10, 10}, {800, 600, 10}},
                      ScreenCase{"BottomLeft", {-20.0f / 3.0f, -5, 5}, {0, 0, 5}},
                      ScreenCase{"Ahead", {5, 2, 10}, {550, 360, 10}},
                      ScreenCase{"BehindIsMirroredThroughTheCentre", {5, 2, -10}, {250, 240, -10}},
                      ScreenCase{"BehindOnTheAxis", {0, 0, -10}, {400, 300, -10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraProjectionTest, ACameraLookingDownSeesTheFarSideAtTheTop) {
    camera.GetTransform().SetPosition({0, 10, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {400, 300, 10});
    // Looking straight down, world +Z points up the screen: 5 units at depth 10 is half of the
    // half height, so y = 300 + 150.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {400, 450, 10});
}

TEST_F(CameraProjectionTest, APointInTheCameraPlaneStaysFinite) {
    // The depth is 0 here, so a plain perspective divide would yield infinity; the test asks for
    // finite values but not for particular ones.
    const Vector3 screen = camera.WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
}

class ScreenRayTest : public CameraProjectionTest, public ::testing::WithParamInterface<Vector2> {};

TEST_P(ScreenRayTest, ARayThroughAPixelProjectsBackOntoIt) {
    camera.GetTransform().SetPosition({3, 4, -5});
    camera.GetTransform().SetEulerAngles({20, 30, 0});
    const Ray ray = camera.ScreenPointToRay(GetParam());
    // The depth of the ray's origin is compared, because the distance from the eye to the near
    // plane is larger for pixels off the centre.
    EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.NearClipPlane(), 1e-4f)
        << "starts on the near plane";
    // Two distances, because a ray with a wrong direction could still match the pixel near its
    // origin.
    for (const float distance : {1.0f, 50.0f}) {
        const Vector3 screen = camera.WorldToScreenPoint(ray.GetPoint(distance));
        EXPECT_NEAR(screen.x, GetParam().x, 1e-2f);
        EXPECT_NEAR(screen.y, GetParam().y, 1e-2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Pixels, ScreenRayTest,
                         ::testing::Values(Vector2(400, 300), Vector2(0, 0), Vector2(800, 600),
                                           Vector2(0, 600), Vector2(123, 456)));

TEST_F(CameraProjectionTest, TheCentreRayIsTheForwardAxis) {
    camera.GetTransform().SetEulerAngles({0, 90, 0});
    ExpectNear(camera.ScreenPointToRay({400, 300}).direction, Vector3::right);
}

TEST_F(CameraProjectionTest, ScreenAndViewportPointsMapBackToTheWorld) {
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.GetTransform().SetEulerAngles({10, -40, 5});
    const Vector3 world{-4, 6, 20};
    // The way back works because z keeps the depth; x and y alone would name a whole ray.
    ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
    ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
    // The middle of the viewport at depth 2 lies two units along the forward axis.
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 2.0f}),
               camera.GetTransform().Position() + camera.GetTransform().Forward() * 2.0f);
}

TEST_F(CameraProjectionTest, TheMatricesTheViewerDrawsWithAgreeWithThePicking) {
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.GetTransform().SetEulerAngles({15, 25, 0});
    const Vector3 world{4, -1, 30};
    // Vectors are multiplied on the right, so the world-to-camera matrix is applied first and the
    // projection second.
    const Vector4 clip = camera.ProjectionMatrix() * (camera.WorldToCameraMatrix() * Vector4(world, 1.0f));
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // Dividing by w gives a range of -1 to 1; adding 1 and scaling by half the screen, 400 by 300,
    // gives pixels. The w itself is the depth, as the last check shows.
    EXPECT_NEAR((clip.x / clip.w + 1.0f) * 400.0f, screen.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1.0f) * 300.0f, screen.y, 1e-2f);
    EXPECT_NEAR(clip.w, screen.z, 1e-3f);
}

TEST_F(CameraProjectionTest, ACameraDrawingToATextureUsesItsSize) {
    EXPECT_FLOAT_EQ(camera.Aspect(), 800.0f / 600.0f);
    // From here the 256 x 128 texture replaces the screen: the aspect becomes 2 and the centre
    // moves to (128, 64).
    camera.SetTargetTexture(std::make_shared<RenderTexture>("Preview", 256, 128));
    EXPECT_EQ(camera.PixelWidth(), 256);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {128, 64, 10});
}

}  // namespace
}  // namespace engine
