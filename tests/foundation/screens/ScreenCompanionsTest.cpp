/*
 * Checks two small components that link a control to something else: a button that opens a screen
 * and a toggle that drives an animator parameter. Both tests build the objects in code and run a
 * frame so the components can start. After that, clicks and toggle changes must take effect at
 * once, without another frame.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerDefinition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/screens/OpenScreenBtn.h"
#include "foundation/screens/ToggleAnimation.h"
#include "tests/foundation/screens/ScreenFixture.h"

namespace Game::UI {
namespace {

class ScreenCompanions : public Testing::ScreenFixture {};

TEST_F(ScreenCompanions, open_screen_button_opens_its_screen_on_every_click) {
    UIScreen& settings = AddScreen("Settings");
    Record(settings);
    engine::GameObject& object = canvas.CreateChild("SettingsButton");
    engine::Button& button = object.AddComponent<engine::Button>();
    object.AddComponent<OpenScreenBtn>()._screen = settings;
    Frames(1);

    button.OnClick().Invoke();
    button.OnClick().Invoke();

    // Two clicks give two OpenStart entries, so a screen that is already opening does not swallow
    // the second click.
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal.front(), "OpenStart open=False input=False alpha=0");
}

TEST_F(ScreenCompanions, toggle_animation_sets_value_at_start_and_on_every_change) {
    world.AddSystem<engine::AnimationSystem>();
    engine::AnimatorControllerDefinition definition;
    definition.name = "Switch";
    definition.parameters = {engine::AnimatorParameter::Bool("Value")};
    // The single state has no transitions; the test needs only the Bool parameter "Value".
    engine::AnimatorState idle;
    idle.name = "Idle";
    definition.states = {idle};
    engine::GameObject& object = canvas.CreateChild("Switch");
    auto& animator = object.AddComponent<engine::Animator>(engine::AnimatorController::Create(definition));
    auto& toggle = object.AddComponent<engine::Toggle>();
    object.AddComponent<ToggleAnimation>();
    // Switched on before the component has started, so the animator still reads false. The true
    // value after the first frame must therefore come from the copy made at start, not from a
    // change event.
    toggle.SetIsOn(true);
    EXPECT_FALSE(animator.GetBool("Value"));

    Frames(1);
    EXPECT_TRUE(animator.GetBool("Value"));
    toggle.SetIsOn(false);
    EXPECT_FALSE(animator.GetBool("Value"));
    toggle.SetIsOn(true);
    EXPECT_TRUE(animator.GetBool("Value"));
}

}  // namespace
}  // namespace Game::UI
