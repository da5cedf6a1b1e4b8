/*
 * Checks how a slash-separated object path becomes a screen point: the resolver finds the object
 * in the scene and projects its world position through the main camera, or gives nullopt. One test
 * covers a root and a nested child that resolve. A parameterised suite then arranges one obstacle
 * per case and expects nullopt. The scene, camera and object helper come from the pointer bridge
 * fixture, and the resolver reads that same world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/src/SceneObjectPathResolver.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/PointerBridgeFixture.h"

namespace dronegame::testing {
namespace {

class ObjectPaths : public PointerBridgeFixture {
protected:
    std::optional<engine::Vector2> PointOf(const std::string& path) const {
        return resolver.ScreenPointOf(path);
    }

    // The base fixture is constructed before this member, so the world it refers to already
    // exists.
    SceneObjectPathResolver resolver{world.GetServices(), world.GetSceneManager()};
};

TEST_F(ObjectPaths, a_root_or_a_child_is_where_the_main_camera_sees_its_position) {
    Object("Crate", {0.0f, 0.0f, 10.0f});
    engine::GameObject& depot = Object("Depot", {2.0f, 1.0f, 20.0f});
    // Gate keeps its default local position, so Door's offset adds straight to Depot: (2, 1, 20) +
    // (-1, 0.5, 0) = (1, 1.5, 20), the point projected below.
    depot.CreateChild("Gate").CreateChild("Door").GetTransform().SetLocalPosition({-1.0f, 0.5f, 0.0f});

    // Crate lies on the camera's axis, so it projects to the exact middle of the screen.
    EXPECT_EQ(PointOf("Crate"), std::optional(screenCentre));
    const engine::Vector3 door = camera.WorldToScreenPoint({1.0f, 1.5f, 20.0f});
    const auto found = PointOf("Depot/Gate/Door");
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(found->x, door.x, 1e-2f);
    EXPECT_NEAR(found->y, door.y, 1e-2f);
}

// One reason for a path to give no point. The name becomes part of the test's name, so it has to
// be unique and made of letters, digits and underscores.
struct UnresolvedCase {
    const char* name;
    // Runs inside the test body on the live fixture, before the path is looked up.
    std::function<void(ObjectPaths&)> arrange;
    const char* path;
};

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class UnresolvedPath : public ObjectPaths, public ::testing::WithParamInterface<UnresolvedCase> {};

TEST_P(UnresolvedPath, gives_nothing_so_the_script_reports_the_path) {
    GetParam().arrange(*this);
    EXPECT_EQ(PointOf(GetParam().path), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnresolvedPath,
    ::testing::Values(UnresolvedCase{"unknown_root",
                                     [](ObjectPaths& t) {
                                         t.Object("Crate", {0.0f, 0.0f, 10.0f});
                                     },
                                     "Box"},
                      UnresolvedCase{"unknown_child",
                                     [](ObjectPaths& t) {
                                         // The root is found here and the lookup fails at the
                                         // second step, so a partly matched path must not fall
                                         // back to its parent.
                                         t.Object("Depot", {0.0f, 0.0f, 10.0f});
                                     },
                                     "Depot/Door"},
                      UnresolvedCase{"empty_path",
                                     [](ObjectPaths& t) {
                                         t.Object("Crate", {0.0f, 0.0f, 10.0f});
                                     },
                                     ""},
                      UnresolvedCase{"behind_the_camera",
                                     [](ObjectPaths& t) {
                                         t.Object("Back", {0.0f, 0.0f, -5.0f});
                                     },
                                     "Back"},
                      UnresolvedCase{
                          "ui_element_left_to_its_canvas",
                          [](ObjectPaths& t) {
                              // Stands on the camera's axis, where a plain object would resolve to
                              // the screen centre; the RectTransform is what makes the result
                              // nullopt.
                              t.Object("Canvas", {0.0f, 0.0f, 10.0f}).AddComponent<engine::RectTransform>();
                          },
                          "Canvas"},
                      UnresolvedCase{"no_main_camera",
                                     [](ObjectPaths& t) {
                                         t.Object("Crate", {0.0f, 0.0f, 10.0f});
                                         // The same Crate resolves in the test above, so the lost
                                         // camera tag alone accounts for the nullopt.
                                         t.cameraObject.SetTag("Untagged");
                                     },
                                     "Crate"}),
    [](const ::testing::TestParamInfo<UnresolvedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dronegame::testing
