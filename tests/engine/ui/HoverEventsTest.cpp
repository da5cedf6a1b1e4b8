/*
 * Checks which elements hear Enter and Exit as pointers move, rest, lift or hover. Three panels
 * write to one journal, two of them nested, so the expected lists fix the order along a parent
 * chain as well as between separate elements. Touch fingers are driven through the fixture, while
 * the mouse case feeds its own input source and steps the world itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/PointerInputSource.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

// Outer (0..500) holds Inner (0..100); Other (600..800) stands beside them.
class HoverEvents : public UIFixture {
protected:
    HoverEvents() {
        // The panels are member initialisers, so they exist before this body runs.
        for (GameObject* object : {&outer, &inner, &other}) object->AddComponent<HoverRecorder>(journal);
    }

    GameObject& outer = Panel("Outer", {0, 0, 500, 500});
    // Must stay declared after outer, which it is created in.
    GameObject& inner = Panel(outer, "Inner", {0, 0, 100, 100});
    GameObject& other = Panel("Other", {600, 0, 200, 200});
};

TEST_F(HoverEvents, exits_run_from_the_deepest_up_then_enters_from_the_outermost_down) {
    Down({50, 50});
    EXPECT_EQ(journal, (Journal{"Outer.Enter", "Inner.Enter"}));
    journal.clear();
    // Still inside Outer, so the shared parent gets neither Exit nor Enter.
    MoveTo({300, 300});
    EXPECT_EQ(journal, (Journal{"Inner.Exit"}));
    journal.clear();
    MoveTo({50, 50});
    MoveTo({700, 50});
    EXPECT_EQ(journal, (Journal{"Inner.Enter", "Inner.Exit", "Outer.Exit", "Other.Enter"}));
    journal.clear();
    Up();
    EXPECT_EQ(journal, (Journal{"Other.Exit"}));
}

TEST_F(HoverEvents, exit_fires_while_the_finger_is_held_when_it_slides_off) {
    PressRecorder& area = other.AddComponent<PressRecorder>(journal);
    Down({700, 50});
    MoveTo({700, 150});
    // Nothing lies here: Other ends at y 200 and Outer at x 500. The release therefore carries a
    // null hit object, yet Up still goes to the pressed element, without a Click.
    MoveTo({700, 400});
    EXPECT_EQ(journal, (Journal{"Other.Enter", "Other.Down", "Other.Exit"}));
    Up();
    EXPECT_EQ(journal.back(), "Other.Up");
    EXPECT_EQ(area.received.back().hit.object, nullptr);
}

TEST_F(HoverEvents, an_element_switched_off_under_a_resting_finger_is_left_and_entered_again) {
    Down({700, 50});
    other.SetActive(false);
    // The finger has not moved; stepping a frame is enough to notice the change beneath it.
    world.Step();
    EXPECT_EQ(journal, (Journal{"Other.Enter"}));
    other.SetActive(true);
    world.Step();
    // It was inactive when the pointer left it, so it heard nothing, and now it is entered again.
    EXPECT_EQ(journal, (Journal{"Other.Enter", "Other.Enter"}));
}

TEST_F(HoverEvents, each_finger_enters_and_exits_on_its_own) {
    Down({50, 50}, 0);
    Down({700, 50}, 1);
    // Lifting finger 0 unwinds its own chain and leaves finger 1 inside Other.
    Up(0);
    EXPECT_EQ(journal, (Journal{"Outer.Enter", "Inner.Enter", "Other.Enter", "Inner.Exit", "Outer.Exit"}));
    EXPECT_EQ(events.EnteredObject(1), &other);
    EXPECT_EQ(events.EnteredObject(0), nullptr);
}

TEST_F(HoverEvents, a_hovering_mouse_enters_without_a_press_and_stays_after_release) {
    auto& mouse = input.AddSource(std::make_unique<PointerInputSource>());
    mouse.PushPointer(false, {700, 50});
    world.Step();
    mouse.PushPointer(true, {700, 50});
    // Press and release are both queued before the two frames run. Unlike a lifted finger, the
    // released mouse stays inside Other, so no Exit is recorded.
    mouse.PushPointer(false, {700, 50});
    world.Step(2);
    EXPECT_EQ(journal, (Journal{"Other.Enter"}));
    mouse.PushPointer(false, {50, 50});
    world.Step();
    EXPECT_EQ(journal, (Journal{"Other.Enter", "Other.Exit", "Outer.Enter", "Inner.Enter"}));
}

}  // namespace
}  // namespace engine::testing
