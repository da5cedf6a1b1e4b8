/*
 * Runs the quest pointer window and the handler that feeds it inside a small real world with a
 * camera and a canvas. The placement tests create one pointer, update it directly and compare the
 * arrow's pixel position with a table. The goal test lets the handler create its pointers and
 * steps the world while the camera moves, following them until they are removed. Both components
 * are injected by hand, which has to happen while their objects are inactive and before the first
 * step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle-ui/arrows/GameHandler.h"
#include "battle-ui/arrows/Window_QuestPointer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/LevelEvents.h"

namespace Game::UI {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A main camera at the origin looking along +z over an 800 x 600 screen, a canvas holding the window
// and an arrow template of one rectangle.
class FixedPointPointers : public ::testing::Test {
protected:
    // Order matters: the window is added to an inactive object, then constructed, marked injected
    // and given its template, and just then activated, so that its start-up code finds everything
    // in place. The closing step runs that start-up before a test body begins.
    FixedPointPointers() {
        cameras.SetScreenSize(kWidth, kHeight);
        engine::GameObject& eye = scene.CreateRoot("MainCamera");
        eye.SetTag(std::string(engine::Camera::mainCameraTag));
        camera = &eye.AddComponent<engine::Camera>();

        engine::GameObject& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();
        engine::GameObject& windowObject =
            engine::RectTransform::CreateChild(canvas, "Goals").GetGameObject();
        windowObject.SetActive(false);
        window = &windowObject.AddComponent<Window_QuestPointer>();
        window->Construct(levelEvents, cameras);
        window->MarkInjected();
        arrow = std::make_shared<const engine::ObjectTemplate>(
            "Arrow", [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
        window->arrowTemplate.path = "templates/test/goal_arrow.json";
        window->arrowTemplate.asset = arrow;
        windowObject.SetActive(true);
        world.Step();
    }

    // The world point the camera shows at that pixel, `depth` ahead of it (negative: behind).
    engine::Vector3 AtPixel(float x, float y, float depth = 50.0f) const {
        return camera->ScreenToWorldPoint({x, y, depth});
    }

    // Declared first because the camera system and the scene below are references into it.
    engine::World world;
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::Scene& scene = world.GetSceneManager().StartScene();
    Scripts::Infrastructure::LevelEvents levelEvents;
    std::shared_ptr<const engine::ObjectTemplate> arrow;
    engine::Camera* camera = nullptr;
    Window_QuestPointer* window = nullptr;
};

struct PlacementCase {
    std::string name;
    // With a positive z, x and y are screen pixels and z is the depth ahead of the camera.
    // Otherwise x and y are ignored and the target is the world point (0, 0, z), straight behind
    // the camera.
    engine::Vector3 target;
    bool shown;
    // Where a shown arrow sits, in screen pixels.
    engine::Vector2 at;
};

class GoalPlacement : public FixedPointPointers, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(GoalPlacement, hides_on_screen_and_waits_at_the_100_pixel_border_otherwise) {
    const PlacementCase& c = GetParam();
    // The table states screen pixels at 50 units ahead; the fixture's camera turns them into points.
    const engine::Vector3 target =
        c.target.z > 0.0f ? AtPixel(c.target.x, c.target.y, c.target.z) : engine::Vector3{0, 0, c.target.z};
    const auto pointer = window->CreatePointer(target);
    ASSERT_NE(pointer, nullptr);
    // Called directly instead of stepping the world, so the result is that of one placement on a
    // camera that has not moved.
    window->UpdatePointers();
    engine::GameObject* object = pointer->pointerGameObject.Get();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->ActiveSelf(), c.shown);
    // A hidden arrow's position is left unchecked, which is why the rows that hide have an empty
    // point.
    if (c.shown) {
        const engine::Vector2 at = pointer->pointerRectTransform->Position();
        EXPECT_NEAR(at.x, c.at.x, 0.01f);
        EXPECT_NEAR(at.y, c.at.y, 0.01f);
    }
}

// With a border of 100 on an 800 x 600 screen, arrows stay within x 100 to 700 and y 100 to 500.
// So 99.5 is moved to 100 while 100.5 hides; (5000, 450) changes in x alone, to (700, 450); and
// (900, 900) is clamped on both axes, to (700, 500). Targets straight behind have no sideways
// direction and take the middle of the bottom border, (400, 100), at 50 units as at 500.
INSTANTIATE_TEST_SUITE_P(
    Table, GoalPlacement,
    ::testing::Values(PlacementCase{"centre_hides", {400, 300, 50}, false, {}},
                      PlacementCase{"just_inside_the_left_margin_hides", {100.5f, 300, 50}, false, {}},
                      PlacementCase{
                          "just_outside_the_left_margin_shows_on_it", {99.5f, 300, 50}, true, {100, 300}},
                      PlacementCase{"far_right_is_clamped", {5000, 450, 50}, true, {700, 450}},
                      PlacementCase{"top_right_corner_is_clamped", {900, 900, 50}, true, {700, 500}},
                      // Straight behind the centre would project onto the centre: never on screen.
                      PlacementCase{"straight_behind_points_down", {0, 0, -50}, true, {400, 100}},
                      PlacementCase{"far_behind_keeps_its_arrow", {0, 0, -500}, true, {400, 100}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FixedPointPointers, goals_go_once_the_camera_comes_within_40_units_and_all_go_at_the_battle_end) {
    engine::GameObject& handlerObject = scene.CreateRoot("Goals handler");
    // Kept inactive until the cameras and the window are set, for the same reason as the window in
    // the fixture.
    handlerObject.SetActive(false);
    GameHandler& handler = handlerObject.AddComponent<GameHandler>();
    handler.Construct(cameras);
    handler.MarkInjected();
    handler.windowQuestPointer = *window;
    handlerObject.SetActive(true);
    world.Step();
    // The handler has made one pointer for each of its goals by the end of its first step.
    ASSERT_EQ(window->Pointers().size(), 3u);
    EXPECT_EQ(handler.GoalsLeft(), 3u);

    // 40.5 units from the first goal keeps it; 39.5 removes it for good.
    const engine::Vector3 first = GameHandler::Goals[0];
    camera->GetTransform().SetPosition(first + engine::Vector3{40.5f, 0, 0});
    world.Step();
    EXPECT_EQ(window->Pointers().size(), 3u);
    camera->GetTransform().SetPosition(first + engine::Vector3{39.5f, 0, 0});
    // Taken before the removal, while the pointer is still in the list. It relies on the window
    // keeping pointers in the order of the goals, so the front one belongs to Goals[0].
    const engine::Ref<engine::GameObject> firstArrow = window->Pointers().front()->pointerGameObject;
    world.Step(2);
    // The reference turns false once its object is destroyed, so this checks that the arrow itself
    // is gone and not just its list entry.
    EXPECT_FALSE(firstArrow);
    EXPECT_EQ(window->Pointers().size(), 2u);
    EXPECT_EQ(handler.GoalsLeft(), 2u);
    // Moving away again must not bring the removed pointer back.
    camera->GetTransform().SetPosition({0, 0, 0});
    world.Step();
    EXPECT_EQ(window->Pointers().size(), 2u);

    // The battle's end takes every pointer; reaching a goal afterwards finds nothing left to remove.
    const engine::Ref<engine::GameObject> secondArrow = window->Pointers().front()->pointerGameObject;
    levelEvents.OnGameEnd().Execute(true);
    world.Step();
    EXPECT_TRUE(window->Pointers().empty());
    EXPECT_FALSE(secondArrow);
    // The handler still counts this goal as reached, from 2 left down to 1, although the window
    // dropped its pointer at the battle's end. Removing a pointer that is already gone must
    // therefore do no harm.
    camera->GetTransform().SetPosition(GameHandler::Goals[1]);
    world.Step();
    EXPECT_EQ(handler.GoalsLeft(), 1u);
    EXPECT_TRUE(window->Pointers().empty());
}

TEST_F(FixedPointPointers, a_window_without_an_arrow_template_logs_and_makes_nothing) {
    engine::LogCapture log;
    // Cleared after the fixture has activated the window, so the check under test is the one in
    // CreatePointer, not one at start-up.
    window->arrowTemplate = {};
    EXPECT_EQ(window->CreatePointer({1, 2, 3}), nullptr);
    EXPECT_TRUE(window->Pointers().empty());
    // Exactly one line is expected, and the assert also guards the index below.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("arrowTemplate is not set"), std::string::npos) << log.Lines()[0];
}

}  // namespace
}  // namespace Game::UI
