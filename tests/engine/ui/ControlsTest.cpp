/*
 * Checks the interactive controls and the event type through which they report changes. Control
 * tests make one control on a panel, attach a listener that records what it hears, then drive the
 * control by code or by pointer and compare the record. They separate real changes from repeated
 * or silent ones. The UIEvent tests cover listeners added or removed during an invoke, listeners
 * bound to an owner's life, and reactive operators.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

class Controls : public UIFixture {
protected:
    // The panel starts at the origin and is 200 wide, so a tap at (10, 10) hits the control and a
    // slider's pointer fraction is x / 200.
    template <class Control>
    Control& Make(const char* name) {
        return Panel(name, {0, 0, 200, 100}).AddComponent<Control>();
    }
};

TEST_F(Controls, toggle_reports_only_real_changes) {
    Toggle& toggle = Make<Toggle>("Sound");
    std::vector<bool> changes;
    const auto subscription = toggle.OnValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    // The toggle starts on, so this changes nothing and reports nothing.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    toggle.SetIsOn(false);
    // Turns the toggle on silently. The next call then finds it already on, and the last one is a
    // real change, which gives the second false.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

struct SliderCase {
    const char* name;
    float min;
    float max;
    bool whole;
    float set;
    float expected;
};

class SliderClamping : public Controls, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderClamping, keeps_the_value_in_range) {
    const SliderCase& given = GetParam();
    Slider& slider = Make<Slider>("Progress");
    // The maximum goes first: for the range 5 to 8, setting the minimum first would put 5 above
    // the default maximum of 1.
    slider.SetMaxValue(given.max);
    slider.SetMinValue(given.min);
    slider.SetWholeNumbers(given.whole);
    slider.SetValue(given.set);
    EXPECT_FLOAT_EQ(slider.Value(), given.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SliderClamping,
                         ::testing::Values(SliderCase{"above_the_maximum", 0, 1, false, 1.5f, 1.0f},
                                           SliderCase{"below_the_minimum", 0, 1, false, -0.5f, 0.0f},
                                           SliderCase{"inside_the_range", 0, 1, false, 0.25f, 0.25f},
                                           SliderCase{"whole_numbers_round_down", 0, 10, true, 3.4f, 3.0f},
                                           SliderCase{"whole_numbers_round_up", 0, 10, true, 3.6f, 4.0f},
                                           SliderCase{"a_shifted_range", 5, 8, false, 2.0f, 5.0f}),
                         [](const ::testing::TestParamInfo<SliderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Controls, slider_notifies_when_the_value_changes_also_by_a_new_range) {
    Slider& slider = Make<Slider>("Volume");
    slider.SetMaxValue(10.0f);
    slider.SetValue(8.0f);
    std::vector<float> changes;
    const auto subscription =
        slider.OnValueChanged().AddListener([&](float value) { changes.push_back(value); });
    // Already 8, so no report. The smaller maximum then pulls the value down to 5 and reports it.
    slider.SetValue(8.0f);
    slider.SetMaxValue(5.0f);
    // Moves to 2 without a report, so that going to the top of the range is a real change back to
    // 5.
    slider.SetValueWithoutNotify(2.0f);
    slider.SetNormalizedValue(1.0f);
    EXPECT_EQ(changes, (std::vector<float>{5.0f, 5.0f}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
}

TEST_F(Controls, slider_follows_a_press_and_drag_along_its_width) {
    Slider& slider = Make<Slider>("Volume");
    Down({50, 50});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    MoveTo({150, 50});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    // Far beyond the right edge the drag still holds the slider, and the value stops at 1.
    MoveTo({500, 50});
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    Up();
    // A press at a quarter of the width would now set 0.25; the value staying at 1 shows that it
    // is ignored.
    slider.SetInteractable(false);
    Down({50, 50});
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

TEST_F(Controls, dropdown_keeps_its_value_among_the_options) {
    Dropdown& dropdown = Make<Dropdown>("Levels");
    std::vector<int> changes;
    const auto subscription =
        dropdown.OnValueChanged().AddListener([&](int index) { changes.push_back(index); });
    // There are no options yet, so the value stays 0 and nothing is reported.
    dropdown.SetValue(3);
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.CaptionText(), "");
    dropdown.AddOptions({"Forest", "Desert"});
    dropdown.AddOption("Harbour");
    // 7 is past the last index, 2. This call and the next together add a single report, the 2.
    dropdown.SetValue(7);
    dropdown.SetValue(2);
    EXPECT_EQ(dropdown.CaptionText(), "Harbour");
    Tap({10, 10});
    EXPECT_TRUE(dropdown.IsExpanded());
    dropdown.Select(1);
    EXPECT_FALSE(dropdown.IsExpanded());
    // Clearing takes the value back to 0 without a report, so the record ends at 1.
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

TEST_F(Controls, input_field_types_while_focused_and_ends_the_edit_once) {
    engine::CompositeDisposable subscriptions;
    InputField& field = Make<InputField>("Money");
    field.SetCharacterLimit(4);
    std::vector<std::string> values;
    std::vector<std::string> ended;
    subscriptions.Add(
        field.OnValueChanged().AddListener([&](const std::string& text) { values.push_back(text); }));
    subscriptions.Add(field.OnEndEdit().AddListener([&](const std::string& text) { ended.push_back(text); }));
    // Not focused yet, so the typed text is dropped.
    field.Type("12");
    EXPECT_EQ(field.GetText(), "");
    Tap({10, 10});
    ASSERT_TRUE(field.IsFocused());
    field.Type("-500");
    // The field already holds its limit of four characters, so this adds nothing and raises no
    // change.
    field.Type("0");
    field.Backspace();
    field.EndEdit();
    // The edit has already ended, so the end listener is not called a second time.
    field.EndEdit();
    EXPECT_EQ(field.GetText(), "-50");
    EXPECT_EQ(values, (std::vector<std::string>{"-500", "-50"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"-50"}));
}

TEST_F(Controls, backspace_removes_a_whole_character) {
    InputField& field = Make<InputField>("Name");
    field.Focus();
    // The two escaped bytes are one character in UTF-8. Removing just the last byte would leave a
    // broken sequence behind the a.
    field.Type("a\xC3\xA9");
    field.Backspace();
    EXPECT_EQ(field.GetText(), "a");
}

TEST_F(Controls, code_raises_a_click_even_on_a_non_interactable_button) {
    Button& button = Make<Button>("MachineGun");
    button.SetInteractable(false);
    int clicks = 0;
    const auto subscription = button.OnClick().AddListener([&] { ++clicks; });
    // Invoking the event goes past the button's interactable check, which applies to pointer
    // clicks.
    button.OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST(UIEvent, an_invoke_runs_the_listeners_present_when_it_began) {
    UIEvent<int> event;
    std::vector<std::string> calls;
    // Both handles are declared ahead of the first listener, which captures them by reference. The
    // second is assigned before Invoke, so it is there to dispose.
    DisposablePtr second;
    DisposablePtr late;
    const auto first = event.AddListener([&](int value) {
        calls.push_back("first " + std::to_string(value));
        second->Dispose();
        late =
            event.AddListener([&](int lateValue) { calls.push_back("late " + std::to_string(lateValue)); });
    });
    second = event.AddListener([&](int value) { calls.push_back("second " + std::to_string(value)); });
    event.Invoke(1);
    // A listener disposed during the invoke is skipped although it was present at the start, and
    // one added during it has to wait for a later invoke.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_EQ(event.ListenerCount(), 0u);
    EXPECT_EQ(calls.size(), 1u);
}

// Listens to a click for as long as it lives; counting writes into it, so a late call is a use after free.
class ClickCounter : public Component {
public:
    int clicks = 0;
};

TEST_F(Controls, a_listener_bound_to_its_owner_goes_with_it) {
    Button& button = Make<Button>("Fire");
    ClickCounter& counter = Panel("Counter", {300, 0, 100, 100}).AddComponent<ClickCounter>();
    // Passing the counter as owner ties the listener to its life; the returned subscription need
    // not be kept.
    button.OnClick().AddListener(counter, [&counter] { ++counter.clicks; });
    button.OnClick().Invoke();
    EXPECT_EQ(counter.clicks, 1);

    Destroy(counter.GetGameObject());
    // Steps the world so that the destruction takes effect. The checks after it read the listener
    // count and leave the counter alone.
    world.Step();
    button.OnClick().Invoke();
    EXPECT_EQ(button.OnClick().ListenerCount(), 0u);
}

TEST_F(Controls, listeners_the_event_removed_leave_their_owners_bag) {
    Button& button = Make<Button>("Fire");
    ClickCounter& counter = Panel("Counter", {300, 0, 100, 100}).AddComponent<ClickCounter>();
    for (int screen = 0; screen < 500; ++screen) {
        button.OnClick().AddListener(counter, [&counter] { ++counter.clicks; });
        button.OnClick().RemoveAllListeners();
    }
    // 500 listeners were added and removed, so spent entries must leave the owner's bag. The bound
    // allows some to linger but not to pile up with the number of rounds.
    EXPECT_LT(counter.OwnedDisposables().Count(), 40u);
    button.OnClick().Invoke();
    EXPECT_EQ(counter.clicks, 0);
}

TEST(UIEvent, reactive_operators_apply) {
    UIEvent<> click;
    int firstOnly = 0;
    // First ends the subscription after one event, so the second invoke is not counted.
    const auto subscription = click.First().Subscribe([&] { ++firstOnly; });
    click.Invoke();
    click.Invoke();
    EXPECT_EQ(firstOnly, 1);
}

}  // namespace
}  // namespace engine::testing
