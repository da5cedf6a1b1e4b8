/*
 * Plays JSON-line input scripts against UI elements named by path and checks the events that come
 * out. The fixture lays its elements out on the 1080 x 1920 canvas and then halves the screen, so
 * a path must resolve to scaled screen pixels. Tests hand a script to the Input, step the world
 * frame by frame and then look at what the elements received, or at the error a bad path raises.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputTypes.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/FakeColliders.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

// Held while a finger is down on it, released when the finger lifts or slides off.
class HoldArea final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerExitHandler {
public:
    void OnPointerDown(const PointerEventData&) override { isDown = true; }
    void OnPointerUp(const PointerEventData&) override { isDown = false; }
    void OnPointerExit(const PointerEventData&) override { isDown = false; }

    bool isDown = false;
};

// The HUD in a half-size window: scripted paths must land where the scaled elements are.
class ScriptedUI : public UIFixture {
protected:
    // Runs after the members below have built their elements; from then on one canvas unit is half
    // a screen pixel.
    ScriptedUI() { events.SetScreenSize({540, 960}); }

    void Play(std::string_view stream) {
        input.AddSource(ScriptedInputSource::FromText(stream, "play.jsonl"));
    }

    // Must stay ahead of fireArea and rocketButton, whose initialisers take it as parent.
    GameObject& hud = Element(canvasObject, "HUD", {0, 0, 1080, 1920}).GetGameObject();
    HoldArea& fireArea = Panel(hud, "FireArea", {0, 0, 540, 900}).AddComponent<HoldArea>();
    Button& rocketButton = Panel(hud, "RocketButton", {800, 1600, 200, 200}).AddComponent<Button>();
};

TEST_F(ScriptedUI, press_holds_a_fire_area_until_release) {
    Play(R"({"frame": 2, "press": "HUD/FireArea"}
            {"frame": 5, "release": "HUD/FireArea"})");
    std::vector<bool> held;
    // held[0] is frame 1, before the press. The press shows in frame 2 itself and the release in
    // frame 5 itself, which leaves three true entries.
    for (int frame = 1; frame <= 5; ++frame) {
        world.Step();
        held.push_back(fireArea.isDown);
    }
    EXPECT_EQ(held, (std::vector<bool>{false, true, true, true, false}));
}

TEST_F(ScriptedUI, click_on_a_named_button_clicks_it_once) {
    int clicks = 0;
    const auto subscription = rocketButton.OnClick().AddListener([&] { ++clicks; });
    Play(R"({"frame": 1, "click": "HUD/RocketButton"})");
    // Steps past the click's own frame, so a repeated click would be counted too.
    world.Step(3);
    EXPECT_EQ(clicks, 1);
    // The button's centre is (800 + 100, 1600 + 100) = (900, 1700) on the canvas, halved to (450,
    // 850) on the screen.
    EXPECT_EQ(input.PointerPosition(), Vector2(450, 850));
}

TEST_F(ScriptedUI, drag_from_a_ui_element_to_a_3d_object) {
    FakeColliders colliders;
    events.SetRaycaster3D(&colliders);
    GameObject& dropZone = world.GetSceneManager().StartScene().CreateRoot("DropZone");
    colliders.Add(dropZone, {300, 600, 200, 200}, 10.0f);
    dropZone.AddComponent<HoverRecorder>(journal);
    struct ZonePoint final : IScreenPointResolver {
        std::optional<Vector2> ScreenPointOf(std::string_view path) const override {
            if (path == "DropZone") return Vector2(350, 610);
            return std::nullopt;
        }
    } zonePoint;
    // Declared after zonePoint, so it is destroyed first and the resolver outlives its
    // registration.
    const DisposablePtr registration = input.AddPathResolver(zonePoint);
    GameObject& item = Panel(hud, "Item0", {0, 1000, 200, 200});
    item.AddComponent<DragRecorder>(journal);

    Play(R"({"frame": 1, "drag": {"from": "HUD/Item0", "to": "DropZone", "frames": 3}})");
    world.Step(5);
    // Item0's centre (100, 1100) is (50, 550) on screen. Three equal steps to (350, 610) add (100,
    // 20) each. Only the last point lies inside DropZone's rectangle, which starts at (300, 600),
    // so Enter comes just before the last Drag.
    EXPECT_EQ(journal, (Journal{"Item0.BeginDrag", "Item0.Drag(150,570)", "Item0.Drag(250,590)",
                                "DropZone.Enter", "Item0.Drag(350,610)", "Item0.EndDrag", "DropZone.Exit"}));
}

TEST_F(ScriptedUI, an_unknown_element_stops_the_run_naming_frame_and_path) {
    Play(R"({"frame": 3, "click": "HUD/MissileButton"})");
    world.Step(2);
    try {
        // Frames 1 and 2 pass quietly: the path is reported in the frame that uses it, not when
        // the script is added.
        world.Step();
        FAIL() << "the path names no element";
    } catch (const ScriptedInputError& error) {
        EXPECT_STREQ(
            error.what(),
            "play.jsonl:1, frame 3, click: \"HUD/MissileButton\": no UI element or 3-D object has this path");
    }
}

}  // namespace
}  // namespace engine::testing
