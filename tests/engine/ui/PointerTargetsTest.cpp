/*
 * Checks which object a pointer ray picks among overlapping panels, a second canvas and fake 3-D
 * colliders. A table applies one change to a common scene and asks for the name at a point, which
 * covers drawing order and the ways an element can drop out. Two further tests tap or query the
 * scene to check that UI wins over 3-D objects, that a 3-D hit reaches handlers on a parent, and
 * that the nearest collider is taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/FakeColliders.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

// Back (0..600) under Front (300..900) on the canvas; a 3-D cube behind everything on the left half.
class PointerTargets : public UIFixture {
public:
    using UIFixture::canvas;

    // The panels, cube and colliders are member initialisers and already exist here. The cube's
    // rectangle is 540 of the canvas's 1080 wide, which leaves the right half free of 3-D hits.
    PointerTargets() {
        colliders.Add(cube, {0, 0, 540, 1920}, 10.0f);
        events.SetRaycaster3D(&colliders);
    }

    // A second canvas, later in the hierarchy, covered by one panel.
    void CoveringCanvas() {
        GameObject& root = world.GetSceneManager().StartScene().CreateRoot("LaterCanvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        // Spans the whole 1080 x 1920 canvas, so it competes with the other panels at each point.
        Panel(root, "Cover", {0, 0, 1080, 1920});
    }

protected:
    std::string NameAt(Vector2 point) const {
        const auto hit = events.RaycastAt(point);
        if (!hit) return "nothing";
        // The suffix tells a 3-D hit from a UI hit in the expected strings.
        return hit->object->Name() + (hit->isUI ? "" : " (3-D)");
    }

    GameObject& back = Panel("Back", {0, 0, 600, 600});
    // Created after Back, which puts it on top where they overlap, from 300 to 600 on both axes.
    GameObject& front = Panel("Front", {300, 300, 600, 600});
    GameObject& cube = world.GetSceneManager().StartScene().CreateRoot("Cube");
    FakeColliders colliders;
};

struct TargetCase {
    const char* name;
    // May be empty, in which case the scene is tested as the fixture built it. It is called from
    // outside the class, so what it uses of the fixture must be public.
    std::function<void(PointerTargets&, GameObject& front)> change;
    Vector2 point;
    const char* expected;
};

class TopmostTarget : public PointerTargets, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TopmostTarget, is_the_last_drawn_element_that_blocks_the_ray) {
    const TargetCase& given = GetParam();
    if (given.change) given.change(*this, front);
    EXPECT_EQ(NameAt(given.point), given.expected);
}

// The point (400, 400) lies in both panels and, being left of 540, on the cube too. Taking Front
// out must therefore reveal Back, and taking the whole canvas out must reveal the cube. At (100,
// 1500) the cube is alone, and (1000, 1500) is clear of everything.
INSTANTIATE_TEST_SUITE_P(
    Table, TopmostTarget,
    ::testing::Values(
        TargetCase{"later_in_the_hierarchy_is_on_top", nullptr, {400, 400}, "Front"},
        TargetCase{"only_the_back_is_there", nullptr, {100, 100}, "Back"},
        TargetCase{"not_a_raycast_target",
                   [](auto&, GameObject& f) { f.GetComponent<Image>()->SetRaycastTarget(false); },
                   {400, 400},
                   "Back"},
        TargetCase{"graphic_disabled",
                   [](auto&, GameObject& f) { f.GetComponent<Image>()->SetEnabled(false); },
                   {400, 400},
                   "Back"},
        TargetCase{"object_inactive", [](auto&, GameObject& f) { f.SetActive(false); }, {400, 400}, "Back"},
        TargetCase{"group_lets_rays_through",
                   [](auto&, GameObject& f) { f.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
                   {400, 400},
                   "Back"},
        TargetCase{"transparent_but_blocking_still_takes_it",
                   [](auto&, GameObject& f) { f.AddComponent<CanvasGroup>().SetAlpha(0.0f); },
                   {400, 400},
                   "Front"},
        TargetCase{"a_later_canvas_draws_above",
                   [](PointerTargets& t, GameObject&) { t.CoveringCanvas(); },
                   {400, 400},
                   "Cover"},
        TargetCase{"a_canvas_sorted_higher_draws_above_a_later_one",
                   [](PointerTargets& t, GameObject&) {
                       // The later canvas keeps its default order, so this shows that the sort
                       // order is compared before the place in the hierarchy.
                       t.canvas.SetSortOrder(1);
                       t.CoveringCanvas();
                   },
                   {400, 400},
                   "Front"},
        TargetCase{"a_disabled_canvas_takes_nothing",
                   [](PointerTargets& t, GameObject&) { t.canvas.SetEnabled(false); },
                   {400, 400},
                   "Cube (3-D)"},
        TargetCase{"outside_the_ui_the_3d_object", nullptr, {100, 1500}, "Cube (3-D)"},
        TargetCase{"outside_everything", nullptr, {1000, 1500}, "nothing"}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(PointerTargets, a_ui_element_shields_the_3d_object_behind_it) {
    PressRecorder& panel = back.AddComponent<PressRecorder>(journal);
    // Handlers of a 3-D target are found on its parents too.
    GameObject& vehicle = world.GetSceneManager().StartScene().CreateRoot("Vehicle");
    // The collider stays registered for the cube, while the only recorder is on the parent.
    cube.SetParent(&vehicle);
    vehicle.AddComponent<PressRecorder>(journal);
    // Back and the cube both cover this point, and the journal must show Back alone; the second
    // tap is above the panels and reaches the cube.
    Tap({100, 100});
    Tap({100, 1500});
    EXPECT_EQ(journal,
              (Journal{"Back.Down", "Back.Up", "Back.Click", "Vehicle.Down", "Vehicle.Up", "Vehicle.Click"}));
    // The first event received is the Down.
    EXPECT_TRUE(panel.received[0].hit.isUI);
}

TEST_F(PointerTargets, the_nearest_3d_object_wins) {
    GameObject& near = world.GetSceneManager().StartScene().CreateRoot("Near");
    // At distance 2 it lies in front of the cube at 10 where the two overlap.
    colliders.Add(near, {0, 1000, 1080, 920}, 2.0f);
    EXPECT_EQ(NameAt({100, 1500}), "Near (3-D)");
    colliders.Of(near).enabled = false;
    EXPECT_EQ(NameAt({100, 1500}), "Cube (3-D)");
}

}  // namespace
}  // namespace engine::testing
