/*
 * Checks when a press and release count as a click on a button or toggle. ClickScene lays out a
 * button inside a group panel and another beside it, and counts the clicks of both. ClickRules
 * runs a table over that scene: an optional change, a press, another optional change, a move and a
 * release, then both counts are compared. Two further tests cover a graphic lying over a button,
 * and a toggle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

// A button inside a group panel, and a second button beside it.
class ClickScene : public UIFixture {
public:
    using UIFixture::MoveTo;

    // The default member initialisers below run before this body, so both buttons exist when the
    // listeners are added.
    ClickScene() {
        subscriptions.Add(button.OnClick().AddListener([this] { ++clicks; }));
        subscriptions.Add(otherButton.OnClick().AddListener([this] { ++otherClicks; }));
    }

    // These initialisers run in declaration order: the panel must come before its group and the
    // button inside it.
    GameObject& groupPanel = Panel("Group", {0, 0, 500, 500});
    CanvasGroup& group = groupPanel.AddComponent<CanvasGroup>();
    GameObject& buttonObject = Panel(groupPanel, "Button", {100, 100, 200, 100});
    Button& button = buttonObject.AddComponent<Button>();
    Button& otherButton = Panel("Other", {600, 100, 200, 100}).AddComponent<Button>();
    int clicks = 0;
    int otherClicks = 0;
    CompositeDisposable subscriptions;

    // The button spans x 100 to 300 and y 100 to 200, so this is its centre. The third point lies
    // within the group's 500 by 500 panel but left of and below the button's rectangle.
    static constexpr Vector2 onButton{200, 150};
    static constexpr Vector2 onOther{700, 150};
    static constexpr Vector2 onGroupOnly{50, 400};
};

struct ClickCase {
    const char* name;
    // The table's lambdas are not members of the scene, so they reach just its public part, which
    // is why MoveTo is made public there. Null means no change at that stage.
    std::function<void(ClickScene&)> beforePress;
    std::function<void(ClickScene&)> whileHeld;
    Vector2 pressAt;
    Vector2 releaseAt;
    int clicks;
    int otherClicks;
};

class ClickRules : public ClickScene, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRules, decide_whether_a_release_clicks) {
    const ClickCase& given = GetParam();
    if (given.beforePress) given.beforePress(*this);
    Down(given.pressAt);
    // Runs while the pointer is down and before it moves to the release point, so a change here
    // tests the state at release, not at press.
    if (given.whileHeld) given.whileHeld(*this);
    MoveTo(given.releaseAt);
    Up();
    // Both counts are checked, so a click that reaches the wrong button fails the case too.
    EXPECT_EQ(clicks, given.clicks);
    EXPECT_EQ(otherClicks, given.otherClicks);
}

// A click needs the press and the release on the same button, which must be usable at both
// moments. Leaving the button in between does not matter if the pointer returns. Switching the
// button off, or the group above it, before the press or while held gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickRules,
    ::testing::Values(
        ClickCase{"press_and_release_on_the_button", nullptr, nullptr, ClickScene::onButton,
                  ClickScene::onButton, 1, 0},
        ClickCase{"a_wander_off_and_back_still_clicks", nullptr,
                  [](ClickScene& s) { s.MoveTo(ClickScene::onOther); }, ClickScene::onButton,
                  ClickScene::onButton, 1, 0},
        ClickCase{"button_not_interactable", [](ClickScene& s) { s.button.SetInteractable(false); }, nullptr,
                  ClickScene::onButton, ClickScene::onButton, 0, 0},
        ClickCase{"button_component_disabled", [](ClickScene& s) { s.button.SetEnabled(false); }, nullptr,
                  ClickScene::onButton, ClickScene::onButton, 0, 0},
        ClickCase{"button_made_inactive_while_held", nullptr,
                  [](ClickScene& s) { s.buttonObject.SetActive(false); }, ClickScene::onButton,
                  ClickScene::onButton, 0, 0},
        ClickCase{"group_above_not_interactable", [](ClickScene& s) { s.group.SetInteractable(false); },
                  nullptr, ClickScene::onButton, ClickScene::onButton, 0, 0},
        ClickCase{"group_made_not_interactable_while_held", nullptr,
                  [](ClickScene& s) { s.group.SetInteractable(false); }, ClickScene::onButton,
                  ClickScene::onButton, 0, 0},
        ClickCase{"group_above_not_blocking", [](ClickScene& s) { s.group.SetBlocksRaycasts(false); },
                  nullptr, ClickScene::onButton, ClickScene::onButton, 0, 0},
        ClickCase{"group_made_not_blocking_while_held", nullptr,
                  [](ClickScene& s) { s.group.SetBlocksRaycasts(false); }, ClickScene::onButton,
                  ClickScene::onButton, 0, 0},
        ClickCase{"press_on_one_release_on_another", nullptr, nullptr, ClickScene::onButton,
                  ClickScene::onOther, 0, 0},
        ClickCase{"press_beside_release_on_the_button", nullptr, nullptr, ClickScene::onGroupOnly,
                  ClickScene::onButton, 0, 0},
        ClickCase{"the_other_button_clicks_alone", nullptr, nullptr, ClickScene::onOther, ClickScene::onOther,
                  0, 1}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ClickScene, a_label_over_a_button_passes_the_click_to_it) {
    RectTransform& label = Element(buttonObject, "Label", {0, 0, 200, 100});
    // The image covers the whole button and is a child of it, so the tap lands on the image and
    // must be handed up to the button.
    label.GetGameObject().AddComponent<Image>();
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickScene, a_toggle_flips_on_a_click_only_when_interactable) {
    // Placed at y 700, beyond the 500 by 500 group panel, so the taps at (150, 750) meet neither
    // that panel nor its button.
    Toggle& toggle = Panel("Switch", {100, 700, 200, 100}).AddComponent<Toggle>();
    std::vector<bool> changes;
    const auto subscription = toggle.OnValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    Tap({150, 750});
    Tap({150, 750});
    toggle.SetInteractable(false);
    Tap({150, 750});
    // The toggle starts on, so the first tap reports false and the second true. The third, made
    // while it is not interactable, reports nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine::testing
