/*
 * Exercises the controller that finds the screens below it, opens and closes them by concrete
 * type, and passes on their events. Each test adds its screens under an inactive root and then
 * calls Wake, which adds the controller and activates everything at once. Screens have to be in
 * place before Wake, since registration happens during it. Events reach the shared journal either
 * straight from a screen, through Record, or from the controller, through Republished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "foundation/screens/UIScreensController.h"
#include "tests/foundation/screens/ScreenFixture.h"

namespace Game::UI {
namespace {

using Testing::Journal;

// The bodies are empty because the type itself is what matters: the controller looks a screen up
// by its concrete class, so tests that need two registered screens need two classes.
class WinPopup final : public UIScreen {};
class LosePopup final : public UIScreen {};
class HudScreen final : public UIScreen {};
class MarkerElement final : public UIScreen {};

// The controller and its screens built below an inactive root, then woken together as a scene
// load wakes them: the controller registers while its children are still waking.
class UIScreensControllerTest : public Testing::ScreenFixture {
protected:
    // Deactivated before any test body runs, so screens added below the root don't wake until Wake
    // activates it.
    UIScreensControllerTest() { root.SetActive(false); }

    // Call it once, after the test has added its screens and set their fields.
    UIScreensController& Wake() {
        UIScreensController& controller = root.AddComponent<UIScreensController>();
        root.SetActive(true);
        return controller;
    }

    // Listens to the controller, not to the screens, so a line in the journal proves that the
    // controller passed the event on. The subscriptions live in the fixture and last until the
    // test ends.
    void Republished(UIScreensController& controller) {
        subscriptions.Add(controller.OnScreenOpenStart().Subscribe(
            [this](const engine::Ref<UIScreen>& s) { Heard("OpenStart", s); }));
        subscriptions.Add(controller.OnScreenOpenEnd().Subscribe(
            [this](const engine::Ref<UIScreen>& s) { Heard("OpenEnd", s); }));
        subscriptions.Add(controller.OnScreenCloseStart().Subscribe(
            [this](const engine::Ref<UIScreen>& s) { Heard("CloseStart", s); }));
        subscriptions.Add(controller.OnScreenCloseEnd().Subscribe(
            [this](const engine::Ref<UIScreen>& s) { Heard("CloseEnd", s); }));
    }

    void Heard(const std::string& event, const engine::Ref<UIScreen>& screen) {
        journal.push_back(event + " " + screen->GetGameObject().Name());
    }

    engine::GameObject& root = canvas.CreateChild("Screens");
};

TEST_F(UIScreensControllerTest, registers_the_screens_below_it_that_are_active_by_concrete_type) {
    auto& win = AddScreen<WinPopup>(root, "Win");
    // Inactive in its own right, so it stays inactive when Wake activates the root, and the screen
    // below it is left out of the registration.
    engine::GameObject& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    AddScreen<LosePopup>(hidden, "Lose");
    UIScreensController& controller = Wake();

    EXPECT_EQ(controller.Open<WinPopup>(), &win);
    EXPECT_EQ(controller.Open<LosePopup>(), nullptr);
    // No HudScreen exists here at all; a type that was never added gives the same null as one that
    // was inactive.
    EXPECT_EQ(controller.Open<HudScreen>(), nullptr);
    Frames(10);
    EXPECT_TRUE(win.IsOpen());

    controller.Close<WinPopup>();
    // Closing a type that isn't registered must pass quietly.
    controller.Close<LosePopup>();
    Frames(10);
    EXPECT_FALSE(win.IsOpen());
}

TEST_F(UIScreensControllerTest, a_second_screen_of_one_type_stops_the_registration_with_an_error) {
    AddScreen<WinPopup>(root, "Win");
    AddScreen<WinPopup>(root, "WinAgain");
    AddScreen<HudScreen>(root, "Hud");
    // Has to exist before Wake, because the error is logged during registration.
    engine::LogCapture log;
    UIScreensController& controller = Wake();

    EXPECT_TRUE(log.Contains("'Canvas/Screens/WinAgain' is a second"))
        << ::testing::PrintToString(log.Lines());
    // The first screen of the type keeps its place. Hud comes after the duplicate, so registration
    // has stopped before reaching it and the lookup gives null.
    EXPECT_EQ(controller.Open<WinPopup>()->GetGameObject().Name(), "Win");
    EXPECT_EQ(controller.Open<HudScreen>(), nullptr);
}

TEST_F(UIScreensControllerTest, popups_never_make_has_opened_windows_true_and_close_all_closes_nothing) {
    auto& win = AddScreen<WinPopup>(root, "Win");
    auto& lose = AddScreen<LosePopup>(root, "Lose");
    UIScreensController& controller = Wake();
    std::vector<bool> flags;
    const auto subscription =
        controller.HasOpenedWindows().Subscribe([&](bool value) { flags.push_back(value); });
    Record(win);

    win.Open();
    lose.Open();
    Frames(10);
    controller.CloseAll();
    Frames(10);
    EXPECT_TRUE(win.IsOpen());
    EXPECT_TRUE(lose.IsOpen());
    // Reopening at once interrupts the close, so the popup goes through a second open start before
    // CloseAll is tried again.
    win.Close();
    win.Open();
    Frames(10);
    controller.CloseAll();
    Frames(10);

    // The single false is the value handed over on subscribing. A flag that went true and back
    // would have left more entries, which the final Value check alone would miss.
    EXPECT_EQ(flags, std::vector<bool>{false});
    EXPECT_FALSE(controller.HasOpenedWindows().Value());
    EXPECT_TRUE(win.IsOpen());
    // Only win is recorded, so the one CloseStart belongs to the direct win.Close() above. Either
    // CloseAll reaching win would raise the count.
    const auto closeStarts = std::count_if(journal.begin(), journal.end(), [](const std::string& line) {
        return line.starts_with("CloseStart");
    });
    EXPECT_EQ(closeStarts, 1) << "only the explicit close: " << ::testing::PrintToString(journal);
}

// A popup's open start is never re-published (it is never listed); everything else is.
struct RepublishCase {
    Enum::ScreenType type;
    Journal heard;
};

class Republishing : public UIScreensControllerTest, public ::testing::WithParamInterface<RepublishCase> {};

TEST_P(Republishing, the_controller_republishes_its_screens_events) {
    auto& screen = AddScreen<HudScreen>(root, "Hud");
    // Set while the root is still inactive, so the type is in place when the controller registers
    // the screen.
    screen.ScreenType = GetParam().type;
    Republished(Wake());

    screen.Open();
    Frames(10);
    screen.Close();
    Frames(10);

    EXPECT_EQ(journal, GetParam().heard);
}

// One full open and close in order. The popup case expects the same list without its first line.
const Journal everyEvent{"OpenStart Hud", "OpenEnd Hud", "CloseStart Hud", "CloseEnd Hud"};

INSTANTIATE_TEST_SUITE_P(ScreenTypes, Republishing,
                         ::testing::Values(RepublishCase{Enum::ScreenType::Screen, everyEvent},
                                           RepublishCase{Enum::ScreenType::Element, everyEvent},
                                           RepublishCase{Enum::ScreenType::Popup,
                                                         {"OpenEnd Hud", "CloseStart Hud", "CloseEnd Hud"}}));

}  // namespace
}  // namespace Game::UI
