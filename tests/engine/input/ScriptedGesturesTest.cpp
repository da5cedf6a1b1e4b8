/*
 * Plays short scripts of presses, releases, clicks, drags, keys and quits, and checks the touches
 * or input state they give in each frame. Scripts name their targets by path, which the fixture's
 * resolver turns into the points set in the constructor below. The first world step plays frame 1,
 * so entry i of a recording holds frame i + 1.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/InputFixture.h"

namespace engine::testing {
namespace {

class ScriptedGestures : public InputFixture {
protected:
    // The base fixture has already registered the resolver. It looks paths up in this map on each
    // call, so a test can move an element between frames by changing its point.
    ScriptedGestures() {
        named.points["HUD/FireArea"] = {100.0f, 200.0f};
        named.points["Shelf/Item0"] = {0.0f, 0.0f};
        named.points["DropZone"] = {100.0f, 40.0f};
    }
};

TEST_F(ScriptedGestures, press_holds_a_finger_at_the_centre_until_release) {
    Play(R"({"frame": 2, "press": "HUD/FireArea"}
            {"frame": 4, "release": "HUD/FireArea"})");
    const Frames frames = StepAndRecord(5);
    EXPECT_EQ(frames, (Frames{{},
                              {"0 began (100, 200) d(0, 0)"},
                              {"0 stationary (100, 200) d(0, 0)"},
                              {"0 ended (100, 200) d(0, 0)"},
                              {}}));
}

TEST_F(ScriptedGestures, release_lands_where_the_element_is_then) {
    Play(R"({"frame": 1, "press": "HUD/FireArea"}
            {"frame": 3, "release": "HUD/FireArea"})");
    world.Step(2);
    // Frames 1 and 2 have played with the old point. The release in frame 3 resolves the path
    // afresh, so the finger lifts at x 130 with a delta of 130 - 100 = 30.
    named.points["HUD/FireArea"] = {130.0f, 200.0f};
    world.Step();
    EXPECT_EQ(Touches(), (std::vector<std::string>{"0 ended (130, 200) d(30, 0)"}));
}

TEST_F(ScriptedGestures, click_goes_down_and_up_on_two_frames) {
    Play(R"({"frame": 1, "click": "HUD/FireArea"})");
    EXPECT_EQ(StepAndRecord(3), (Frames{{"0 began (100, 200) d(0, 0)"}, {"0 ended (100, 200) d(0, 0)"}, {}}));
}

TEST_F(ScriptedGestures, drag_moves_in_equal_steps_then_lifts_at_the_target) {
    auto& source = Play(R"({"frame": 1, "drag": {"from": "Shelf/Item0", "to": "DropZone", "frames": 4}})");
    // Four steps from (0, 0) to (100, 40) move (25, 10) each, in frames 2 to 5. The lift takes a
    // frame of its own at the target, so its delta is zero and the gesture spans six frames.
    EXPECT_EQ(StepAndRecord(7), (Frames{{"0 began (0, 0) d(0, 0)"},
                                        {"0 moved (25, 10) d(25, 10)"},
                                        {"0 moved (50, 20) d(25, 10)"},
                                        {"0 moved (75, 30) d(25, 10)"},
                                        {"0 moved (100, 40) d(25, 10)"},
                                        {"0 ended (100, 40) d(0, 0)"},
                                        {}}));
    EXPECT_TRUE(source.Finished());
}

TEST_F(ScriptedGestures, gestures_at_once_take_the_lowest_free_fingers) {
    Play(R"({"frame": 1, "press": "HUD/FireArea"}
            {"frame": 1, "click": "DropZone"}
            {"frame": 2, "click": "Shelf/Item0"})");
    const Frames frames = StepAndRecord(3);
    // Gestures of the same frame get fingers in the order of their lines: the press takes 0, the
    // click takes 1.
    EXPECT_EQ(frames[0],
              (std::vector<std::string>{"0 began (100, 200) d(0, 0)", "1 began (100, 40) d(0, 0)"}));
    // Finger 1 lifts in frame 2, so it is not free again until frame 3.
    EXPECT_EQ(frames[1], (std::vector<std::string>{"0 stationary (100, 200) d(0, 0)",
                                                   "1 ended (100, 40) d(0, 0)", "2 began (0, 0) d(0, 0)"}));
}

TEST_F(ScriptedGestures, keys_last_one_frame_and_quit_stays_asked) {
    Play(R"({"frame": 2, "key": "F1"}
            {"frame": 2, "key": "Space"}
            {"frame": 3, "quit": true})");
    world.Step();
    EXPECT_FALSE(input.GetKeyDown("F1"));
    world.Step();
    EXPECT_TRUE(input.GetKeyDown("F1"));
    EXPECT_TRUE(input.GetKeyDown("Space"));
    EXPECT_FALSE(input.QuitRequested());
    // Plays frames 3 and 4. The quit asked for in frame 3 must still be reported after frame 4,
    // whereas F1 was down in frame 2 alone.
    world.Step(2);
    EXPECT_FALSE(input.GetKeyDown("F1"));
    EXPECT_TRUE(input.QuitRequested());
}

TEST_F(ScriptedGestures, the_primary_pointer_follows_finger_zero) {
    Play(R"({"frame": 1, "click": "HUD/FireArea"})");
    world.Step();
    EXPECT_TRUE(input.WasPointerPressed());
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vector2(100.0f, 200.0f));
    world.Step();
    EXPECT_TRUE(input.WasPointerReleased());
    EXPECT_FALSE(input.IsPointerHeld());
    world.Step();
    EXPECT_FALSE(input.WasPointerReleased());
    // With no touch left, the pointer keeps the position of the last one.
    EXPECT_EQ(input.PointerPosition(), Vector2(100.0f, 200.0f));
}

}  // namespace
}  // namespace engine::testing
