/*
 * Feeds hand-made SDL events to the input mapper and checks what the game then sees through its
 * input. Events go in between frames, and fingers, keys and pauses are looked at after a world
 * step; StepAndDescribe takes one step and lists that frame's fingers as id, phase, position and
 * movement. Finger 0 is the left mouse button and finger 10 the held Space key. PressAt, MoveTo
 * and ReleaseAt take screen pixels with y up, while mouse events given to Send carry window
 * pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "tests/engine/render/InputMappingFixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SdlInputMapperTest = InputMappingFixture;

TEST_F(SdlInputMapperTest, TheLeftButtonIsOneFingerInScreenPixels) {
    PressAt({200, 100});
    EXPECT_THAT(StepAndDescribe(), ElementsAre("0 began (200, 100) d(0, 0)")) << "letterbox undone, y up";

    // Both moves come before the step, so they merge: from (200, 100) to (220, 120) is one delta
    // of (20, 20), not two of (10, 10).
    MoveTo({210, 110});
    MoveTo({220, 120});
    EXPECT_THAT(StepAndDescribe(), ElementsAre("0 moved (220, 120) d(20, 20)"))
        << "one delta for the frame's motion";
    EXPECT_THAT(StepAndDescribe(), ElementsAre("0 stationary (220, 120) d(0, 0)"));

    MoveTo({200, 160});
    ReleaseAt({200, 160});
    EXPECT_THAT(StepAndDescribe(), ElementsAre("0 ended (200, 160) d(-20, 40)"))
        << "lifted where it was last moved to";
    EXPECT_THAT(StepAndDescribe(), IsEmpty());
}

TEST_F(SdlInputMapperTest, AFingerDraggedIntoTheBarsKeepsMovingPastTheScreenEdge) {
    PressAt({20, 100});
    StepAndDescribe();
    // Window x 200 lies in the left bar and maps to screen x -60. Clamping would stop the finger
    // at the edge; instead it goes on to 80 left of its start at 20 and stays the same finger.
    Send(MouseMove(200, 910));
    EXPECT_THAT(StepAndDescribe(), ElementsAre("0 moved (-60, 100) d(-80, 0)"));
}

struct IgnoredPress {
    const char* name;
    std::function<void(InputMappingFixture&)> press;
};

// Test names and listings show the case's name, not its bytes.
void PrintTo(const IgnoredPress& value, std::ostream* out) {
    *out << value.name;
}

// InputMappingFixture is already a gtest Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class IgnoredPressTest : public InputMappingFixture, public ::testing::WithParamInterface<IgnoredPress> {};

TEST_P(IgnoredPressTest, MakesNoFingerNorItsRelease) {
    GetParam().press(*this);
    EXPECT_THAT(StepAndDescribe(), IsEmpty());
    // Both buttons are let go, whichever was pressed: a release without a finger must not show up
    // as an ended one.
    Send(MouseUp(500, 480));
    Send(MouseButton(SDL_MOUSEBUTTONUP, 500, 480, SDL_BUTTON_RIGHT));
    EXPECT_THAT(StepAndDescribe(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Presses, IgnoredPressTest,
    ::testing::Values(
        IgnoredPress{"in_the_left_bar", [](InputMappingFixture& f) { f.Send(MouseDown(100, 480)); }},
        IgnoredPress{"in_the_right_bar", [](InputMappingFixture& f) { f.Send(MouseDown(900, 480)); }},
        IgnoredPress{"with_the_right_button",
                     [](InputMappingFixture& f) {
                         f.Send(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_BUTTON_RIGHT));
                     }},
        IgnoredPress{"while_the_help_window_has_the_mouse",
                     [](InputMappingFixture& f) {
                         f.mapper.SetPressesBlocked(true);
                         f.Send(MouseDown(500, 480));
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlInputMapperTest, MotionWithoutTheButtonHovers) {
    MoveTo({400, 600});
    EXPECT_THAT(StepAndDescribe(), IsEmpty());
    EXPECT_TRUE(input.HasHoveringPointer());
    EXPECT_EQ(input.PointerPosition(), Vector2(400, 600));
}

TEST_F(SdlInputMapperTest, AClickBetweenTwoFramesReachesTheButtonUnderIt) {
    const Vector2 onButton = buttonRect.Center();
    PressAt(onButton);
    ReleaseAt(onButton);
    // Press and release are both in before the first step. The second step leaves room for a lift
    // that is reported one frame after the press, and a click lost between frames would leave the
    // count at 0.
    world.Step(2);
    EXPECT_EQ(clicks, 1);

    PressAt({buttonRect.XMax() + 40, onButton.y});
    ReleaseAt({buttonRect.XMax() + 40, onButton.y});
    world.Step(2);
    EXPECT_EQ(clicks, 1) << "beside the button";
}

TEST_F(SdlInputMapperTest, RecordsEachKeyPressOnceBySdlName) {
    Send(Key(SDLK_n, true));
    Send(Key(SDLK_n, true, true));
    Send(Key(SDLK_F1, true));
    world.Step();
    EXPECT_THAT(input.KeysDown(), ElementsAre("N", "F1")) << "repeats are not presses";
    Send(Key(SDLK_n, false));
    world.Step();
    EXPECT_THAT(input.KeysDown(), IsEmpty());
}

TEST_F(SdlInputMapperTest, SpaceHoldsAFingerOnTheFireAreaWhileItIsDown) {
    Send(Key(SDLK_SPACE, true));
    EXPECT_THAT(StepAndDescribe(), ElementsAre("10 began (750, 350) d(0, 0)"));
    EXPECT_TRUE(input.GetKeyDown("Space"));
    EXPECT_THAT(StepAndDescribe(), ElementsAre("10 stationary (750, 350) d(0, 0)"));
    Send(Key(SDLK_SPACE, false));
    EXPECT_THAT(StepAndDescribe(), ElementsAre("10 ended (750, 350) d(0, 0)"));

    // Down and up arrive before one step. The finger still begins in that frame and ends in the
    // next, since a game that looks once per frame would otherwise miss the tap.
    Send(Key(SDLK_SPACE, true));
    Send(Key(SDLK_SPACE, false));
    EXPECT_THAT(StepAndDescribe(), ElementsAre("10 began (750, 350) d(0, 0)"))
        << "a tap between frames still presses";
    EXPECT_THAT(StepAndDescribe(), ElementsAre("10 ended (750, 350) d(0, 0)"));
}

TEST_F(SdlInputMapperTest, TheMouseAndAHeldKeyAreTwoFingers) {
    Send(Key(SDLK_SPACE, true));
    PressAt({200, 100});
    EXPECT_THAT(StepAndDescribe(), ElementsAre("0 began (200, 100) d(0, 0)", "10 began (750, 350) d(0, 0)"));
}

// No button or key release is sent here. The focus event has to end both fingers by itself, or
// they would stay down.
TEST_F(SdlInputMapperTest, LosingTheWindowFocusLiftsEveryFinger) {
    PressAt({200, 100});
    Send(Key(SDLK_SPACE, true));
    StepAndDescribe();
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_THAT(StepAndDescribe(), ElementsAre("0 ended (200, 100) d(0, 0)", "10 ended (750, 350) d(0, 0)"));
}

TEST_F(SdlInputMapperTest, MinimisingOrLosingTheFocusPausesOnceAndComingBackResumesOnce) {
    std::vector<bool> pauses;
    input.SetPauseListener([&](bool paused) { pauses.push_back(paused); });
    // Two events that both mean pause arrive before one step, and the listener hears a single
    // true; the two that mean coming back give a single false.
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    StepAndDescribe();
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    StepAndDescribe();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

class MissingHoldElementTest : public InputMappingFixture {
protected:
    // The third string is the path of the element to hold, and nothing on the canvas answers to
    // this one.
    MissingHoldElementTest() : InputMappingFixture(KeyMap({{"Space", "Hold nothing", "HUD/Missing"}})) {}
};

TEST_F(MissingHoldElementTest, AHoldKeyWhoseElementIsNotOnScreenMakesNoFinger) {
    Send(Key(SDLK_SPACE, true));
    EXPECT_THAT(StepAndDescribe(), IsEmpty());
    Send(Key(SDLK_SPACE, false));
    EXPECT_THAT(StepAndDescribe(), IsEmpty());
    EXPECT_TRUE(input.KeysDown().empty());
}

struct QuitCase {
    const char* name;
    SDL_Event event;
};

// Test names and listings show the case's name, not its bytes.
void PrintTo(const QuitCase& value, std::ostream* out) {
    *out << value.name;
}

class QuitEventTest : public InputMappingFixture, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitEventTest, AsksTheApplicationToQuit) {
    EXPECT_FALSE(mapper.QuitRequested());
    // The mapper knows of the request as soon as the event is sent, the game's input after the
    // next step.
    Send(GetParam().event);
    EXPECT_TRUE(mapper.QuitRequested());
    world.Step();
    EXPECT_TRUE(input.QuitRequested()) << "the game hears it through its input";
}

INSTANTIATE_TEST_SUITE_P(Events, QuitEventTest,
                         ::testing::Values(QuitCase{"escape", Key(SDLK_ESCAPE, true)},
                                           QuitCase{"quit", QuitEvent()},
                                           QuitCase{"window_closed", WindowEvent(SDL_WINDOWEVENT_CLOSE)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlInputMapperTest, TypingGoesToTheFocusedTextFieldInsteadOfTheGame) {
    InputField& field = Element(canvasObject, "Name", {100, 1500, 500, 100}).AddComponent<InputField>();
    field.Focus();

    // A key event and its text both arrive, as in real typing. The text becomes "No" and the
    // backspace leaves "N". The key itself must not reach the game, and the field uses up Escape,
    // which would quit if no field had the focus.
    Send(Key(SDLK_n, true));
    Send(Typed("No"));
    Send(Key(SDLK_BACKSPACE, true));
    Send(Key(SDLK_ESCAPE, true));
    world.Step();

    EXPECT_EQ(field.GetText(), "N");
    EXPECT_FALSE(field.IsFocused()) << "Escape ends the edit";
    EXPECT_FALSE(mapper.QuitRequested()) << "and does not quit";
    EXPECT_THAT(input.KeysDown(), IsEmpty());

    Send(Key(SDLK_n, true));
    world.Step();
    EXPECT_THAT(input.KeysDown(), ElementsAre("N")) << "keys reach the game again";
}

TEST(KeyMapTest, EveryDefaultKeyIsANameSdlGives) {
    // A local keeps the map alive while the loop walks its bindings.
    const KeyMap keyMap = KeyMap::Default();
    for (const KeyBinding& binding : keyMap.Bindings()) {
        const SDL_Keycode key = SDL_GetKeyFromName(binding.key.c_str());
        EXPECT_NE(key, SDLK_UNKNOWN) << binding.key;
        // SDL looks names up without regard to case, so finding a key is not enough: presses are
        // recorded under SDL's own spelling, and the binding has to match it.
        EXPECT_EQ(SDL_GetKeyName(key), binding.key);
    }
}

TEST(KeyMapTest, EveryKeyIsNamedOnce) {
    EXPECT_THROW(KeyMap({{"Z", "Zoom", ""}, {"Z", "Zap", ""}}), std::invalid_argument);
    EXPECT_THROW(KeyMap({{"", "Nothing", ""}}), std::invalid_argument);
    EXPECT_EQ(KeyMap::Default().Find("N")->action, "Night view");
    EXPECT_EQ(KeyMap::Default().Find("Q"), nullptr);
}

}  // namespace
}  // namespace engine::testing
