/*
 * Pushes pointer, key and quit events into a PointerInputSource and checks what the Input system
 * reports after the world steps. Pushes between two steps gather in the source, so a test pushes
 * first, then steps, then reads. Touches are compared as text made by the fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/PointerInputSource.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::testing {
namespace {

class PointerFeeding : public InputFixture {
protected:
    PointerInputSource& mouse = input.AddSource(std::make_unique<PointerInputSource>());
};

TEST_F(PointerFeeding, a_press_and_release_between_frames_play_in_two_frames) {
    mouse.PushPointer(true, {10.0f, 20.0f});
    mouse.PushPointer(false, {10.0f, 20.0f});
    // Both pushes precede the first step, yet the release waits a frame, so a quick tap still
    // shows a began touch.
    EXPECT_EQ(StepAndRecord(3), (Frames{{"0 began (10, 20) d(0, 0)"}, {"0 ended (10, 20) d(0, 0)"}, {}}));
}

TEST_F(PointerFeeding, moves_while_held_fold_into_the_last_position) {
    mouse.PushPointer(true, {10.0f, 20.0f});
    world.Step();
    mouse.PushPointer(true, {12.0f, 20.0f});
    mouse.PushPointer(true, {15.0f, 24.0f});
    world.Step();
    // The delta spans the whole frame: 15 - 10 = 5 and 24 - 20 = 4. The push at (12, 20) leaves no
    // trace.
    EXPECT_EQ(Touches(), (std::vector<std::string>{"0 moved (15, 24) d(5, 4)"}));
    world.Step();
    EXPECT_EQ(Touches(), (std::vector<std::string>{"0 stationary (15, 24) d(0, 0)"}));
}

TEST_F(PointerFeeding, a_mouse_without_the_button_hovers_without_a_touch) {
    EXPECT_FALSE(input.HasHoveringPointer());
    mouse.PushPointer(false, {300.0f, 400.0f});
    world.Step();
    EXPECT_TRUE(input.HasHoveringPointer());
    EXPECT_EQ(input.PointerPosition(), Vector2(300.0f, 400.0f));
    EXPECT_EQ(input.TouchCount(), 0u);
}

TEST_F(PointerFeeding, keys_and_quit_reach_the_next_frame) {
    mouse.PushKey("F1");
    mouse.PushQuit();
    world.Step();
    EXPECT_TRUE(input.GetKeyDown("F1"));
    EXPECT_TRUE(input.QuitRequested());
    world.Step();
    EXPECT_FALSE(input.GetKeyDown("F1"));
}

}  // namespace
}  // namespace engine::testing
