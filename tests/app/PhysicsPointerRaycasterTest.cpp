/*
 * Checks which object a pointer position picks in a 3-D scene. The fixture supplies a world whose
 * main camera stands at the origin looking along +Z. A test places boxes, then asks the raycaster
 * what lies under a pixel, which the table cases get by projecting a point in space through that
 * camera. The table covers distance, triggers, layers and the lack of a main camera.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/src/PhysicsPointerRaycaster.h"
#include "engine/core/Layers.h"
#include "tests/app/PointerBridgeFixture.h"

namespace dronegame::testing {
namespace {

class PointerRaycast : public PointerBridgeFixture {
protected:
    // Turns a miss into the text "nothing", so a table row can state a hit or a miss in the same
    // field.
    std::string NameAt(engine::Vector2 point) const {
        const auto hit = raycaster.Raycast(point);
        return hit ? hit->object->Name() : "nothing";
    }

    PhysicsPointerRaycaster raycaster{world.GetServices(), physics};
};

TEST_F(PointerRaycast, reports_the_collider_object_where_the_ray_meets_it_and_its_distance) {
    Box("Crate", {0.0f, 0.0f, 10.0f});
    const auto hit = raycaster.Raycast(screenCentre);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->Name(), "Crate");
    EXPECT_FALSE(hit->isUI);
    // The box is centred at z = 10 and is 2 wide, so its near face is at 10 - 1 = 9. The ray runs
    // from the camera at the origin straight along Z, which makes the distance 9 too.
    EXPECT_NEAR(hit->worldPoint.z, 9.0f, 1e-3f);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-3f);
}

struct RaycastCase {
    const char* name;
    std::function<void(PointerRaycast&)> arrange;
    // The pointer goes where the camera sees this point.
    engine::Vector3 aim;
    const char* expected;
};

class PointerRaycastCases : public PointerRaycast, public ::testing::WithParamInterface<RaycastCase> {};

TEST_P(PointerRaycastCases, finds_the_nearest_collider_the_camera_sees_under_the_pointer) {
    GetParam().arrange(*this);
    // Projects through the fixture's own camera reference, so the pixel can still be found in the
    // row that takes away the main camera's tag.
    const engine::Vector3 pixel = camera.WorldToScreenPoint(GetParam().aim);
    EXPECT_EQ(NameAt({pixel.x, pixel.y}), GetParam().expected);
}

constexpr engine::Vector3 ahead{0.0f, 0.0f, 10.0f};
constexpr int hiddenLayer = 8;

INSTANTIATE_TEST_SUITE_P(
    Pointer, PointerRaycastCases,
    ::testing::Values(RaycastCase{"nearest_of_two",
                                  [](PointerRaycast& t) {
                                      // Far is created first, so picking the first box created
                                      // would give the wrong answer.
                                      t.Box("Far", {0.0f, 0.0f, 20.0f});
                                      t.Box("Near", {0.0f, 0.0f, 10.0f});
                                  },
                                  ahead, "Near"},
                      RaycastCase{"trigger_counts",
                                  [](PointerRaycast& t) {
                                      t.Box("Zone", {0.0f, 0.0f, 10.0f}).SetIsTrigger(true);
                                  },
                                  ahead, "Zone"},
                      RaycastCase{"beside_the_box",
                                  [](PointerRaycast& t) {
                                      // Aimed at x = 3 and z = 10, the ray is at x = 2.7 when it
                                      // reaches the front face's plane at z = 9, outside the box,
                                      // which ends at x = 1.
                                      t.Box("Crate", {0.0f, 0.0f, 10.0f});
                                  },
                                  engine::Vector3{3.0f, 0.0f, 10.0f}, "nothing"},
                      RaycastCase{"off_centre_box_under_its_pixel",
                                  [](PointerRaycast& t) {
                                      t.Box("Left", {-3.0f, 1.0f, 10.0f});
                                      t.Box("Ahead", ahead);
                                  },
                                  engine::Vector3{-3.0f, 1.0f, 10.0f}, "Left"},
                      RaycastCase{"behind_the_camera",
                                  [](PointerRaycast& t) {
                                      t.Box("Back", {0.0f, 0.0f, -10.0f});
                                  },
                                  ahead, "nothing"},
                      RaycastCase{"ignore_raycast_layer",
                                  [](PointerRaycast& t) {
                                      t.Box("Glass", {0.0f, 0.0f, 10.0f})
                                          .GetGameObject()
                                          .SetLayer(engine::Layers::ignoreRaycastLayer);
                                  },
                                  ahead, "nothing"},
                      RaycastCase{
                          "layer_the_camera_does_not_draw",
                          [](PointerRaycast& t) {
                              t.Box("Hidden", {0.0f, 0.0f, 10.0f}).GetGameObject().SetLayer(hiddenLayer);
                              // Wall stands behind Hidden, so the row shows that a box on an
                              // undrawn layer is passed through and does not block the ray.
                              t.Box("Wall", {0.0f, 0.0f, 30.0f});
                              // Clears bit 8 of the mask and leaves the other layers drawn, Wall's
                              // among them.
                              t.camera.SetCullingMask(~(1u << hiddenLayer));
                          },
                          ahead, "Wall"},
                      RaycastCase{"no_main_camera",
                                  [](PointerRaycast& t) {
                                      t.Box("Crate", {0.0f, 0.0f, 10.0f});
                                      t.cameraObject.SetTag("Untagged");
                                  },
                                  ahead, "nothing"}),
    [](const ::testing::TestParamInfo<RaycastCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dronegame::testing
