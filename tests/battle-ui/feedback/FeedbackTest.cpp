#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle-ui/crosshair/MachineGunAimPanel.h"
#include "battle-ui/feedback/ComboCounter.h"
#include "battle-ui/feedback/HitReactor.h"
#include "battle-ui/feedback/MovementAimScaler.h"
#include "drone/input/IInput.h"
#include "engine/core/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/events/LevelEvents.h"

namespace Game::UI::Testing {
namespace {

using Scripts::Drone::HitData;

// Eighth-of-a-second frames, so the combo's 2 s fade (1/16 a frame) ends on an exact frame.
class FeedbackFixture : public ::testing::Test {
protected:
    static constexpr double secondsPerFrame = 0.125;

    // The object is switched off before the component is added and on again only after Construct
    // and MarkInjected, so the component never goes live without its dependencies.
    template <class T, class... Dependencies>
    T& Injected(engine::GameObject& object, Dependencies&... dependencies) {
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        component.Construct(dependencies...);
        component.MarkInjected();
        object.SetActive(true);
        return component;
    }

    engine::GameObject& UiObject(const std::string& name) {
        engine::GameObject& object = scene.CreateRoot(name);
        object.AddComponent<engine::RectTransform>();
        return object;
    }

    ComboCounter& MakeCombo() {
        engine::GameObject& object = UiObject("Combo");
        engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
        group.SetAlpha(0.0f);
        engine::Text& label = object.AddComponent<engine::Text>();
        ComboCounter& combo = Injected<ComboCounter>(object, levelEvents);
        // These fields are filled after the object is switched on but before the first frame runs,
        // so the step below already finds them set.
        combo.canvasGroup = group;
        combo.comboLbl = label;
        combo.fadeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        world.Step();
        return combo;
    }

    // Only the two counts matter to these tests; the last member of the hit stays empty.
    void Hit(int targets, int killed) { levelEvents.OnPlayerHit().Execute(HitData{targets, killed, {}}); }
    // Adding 0.5 rounds to the nearest frame, as the cast alone would cut a quotient just under a
    // whole number down by one: 1.875 / 0.125 gives 15 frames.
    void Seconds(double seconds) { world.Step(static_cast<int>(seconds / secondsPerFrame + 0.5)); }

    engine::World world{[] {
        engine::WorldSettings settings;
        settings.secondsPerFrame = secondsPerFrame;
        return settings;
    }()};
    engine::Scene& scene = world.GetSceneManager().StartScene();
    Scripts::Infrastructure::LevelEvents levelEvents;
};

// One kill, a pause of gapSeconds, then a second hit with secondKills; label and comboValue are
// what must stand after that second hit.
struct ComboCase {
    const char* name;
    double gapSeconds;
    int secondKills;
    std::string label;
    int comboValue;
};

class ComboTiming : public FeedbackFixture, public ::testing::WithParamInterface<ComboCase> {};

// The table stays one frame either side of the limit. After 1.875 s, 15 of 16 fade steps are gone
// and the combo goes on, 1 + 1 = 2; after 2.125 s it has ended, so the same kill counts as 1.
TEST_P(ComboTiming, kills_within_two_seconds_continue_the_combo_and_later_ones_start_anew) {
    const ComboCase& c = GetParam();
    ComboCounter& combo = MakeCombo();
    Hit(1, 1);
    EXPECT_EQ(combo.comboLbl->GetText(), "1 COMBO");
    Seconds(c.gapSeconds);
    Hit(c.secondKills, c.secondKills);
    EXPECT_EQ(combo.comboLbl->GetText(), c.label);
    EXPECT_EQ(combo.ComboValue(), c.comboValue);
    // A kill sets the fade back to full whether it continued the combo or began one.
    EXPECT_FLOAT_EQ(combo.EvaluateValue(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, ComboTiming,
                         ::testing::Values(ComboCase{"same_frame", 0.0, 2, "3 COMBO", 3},
                                           ComboCase{"just_under_two_seconds", 1.875, 1, "2 COMBO", 2},
                                           ComboCase{"just_over_two_seconds", 2.125, 1, "1 COMBO", 1},
                                           ComboCase{"long_after", 5.0, 3, "3 COMBO", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedbackFixture, the_combo_label_fades_over_two_seconds_along_its_curve) {
    ComboCounter& combo = MakeCombo();
    Hit(1, 1);
    Seconds(0.5);
    // Four frames take 4/16 off, and the linear curve passes the remaining 0.75 on unchanged.
    EXPECT_FLOAT_EQ(combo.canvasGroup->Alpha(), 0.75f);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(combo.canvasGroup->Alpha(), 0.0f);
    // The frame that brings the fade to zero still keeps the count; it is cleared one frame later.
    EXPECT_EQ(combo.ComboValue(), 1);
    Seconds(0.125);
    EXPECT_EQ(combo.ComboValue(), 0);
}

TEST_F(FeedbackFixture, a_hit_without_kills_and_the_battle_start_leave_the_fading_label_alone) {
    ComboCounter& combo = MakeCombo();
    Hit(1, 1);
    Hit(1, 1);
    Seconds(0.25);
    // Three targets but no kill: the count stays at 2 and the fade is not refilled, still 1 - 2/16
    // = 0.875.
    Hit(3, 0);
    EXPECT_EQ(combo.comboLbl->GetText(), "2 COMBO");
    EXPECT_FLOAT_EQ(combo.EvaluateValue(), 0.875f);
    levelEvents.OnGameStart().Execute();
    // The battle start clears only the count. The old text goes on fading, and the next kill
    // starts from 1.
    EXPECT_EQ(combo.ComboValue(), 0);
    EXPECT_EQ(combo.comboLbl->GetText(), "2 COMBO");
    EXPECT_GT(combo.canvasGroup->Alpha(), 0.0f);
    Hit(1, 1);
    EXPECT_EQ(combo.comboLbl->GetText(), "1 COMBO");
}

TEST_F(FeedbackFixture, every_hit_that_catches_a_target_flashes_and_the_flash_fades_at_its_rate) {
    engine::GameObject& object = UiObject("HitFlash");
    engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    HitReactor& flash = Injected<HitReactor>(object, levelEvents);
    flash.canvasGroup = group;
    flash.decrimentSpeed = 2.0f;
    world.Step();

    // A shot that catches nobody must not flash.
    Hit(0, 0);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    Hit(2, 0);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    // At 2 a second, a quarter of a second takes off half.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    // A hit during the fade sets the flash back to 1 instead of adding to the 0.5 that is left.
    Hit(1, 1);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    // A full second would take off 2, so this also shows that the alpha stops at zero.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

// The drone's input service reduced to the frame's movement the test sets.
class SetVelocityInput final : public Scripts::IInput {
public:
    engine::Vector2 TouchVelocity() const override { return velocity; }
    bool IsTouch() const override { return false; }
    void IsTouch(bool) override {}
    bool InputIsLocked() const override { return false; }
    void LockInput(const engine::Object&) override {}
    void UnlockInput(const engine::Object&) override {}

    engine::Vector2 velocity;
};

// Joins a scaler to a crosshair panel on a separate object, because the scaler both resizes its
// own transform and feeds the panel impulses. The input is a member, so it exists before the
// constructor body passes it on.
class MovementScaling : public FeedbackFixture {
protected:
    MovementScaling() {
        engine::GameObject& panelObject = UiObject("Crosshair");
        panel = &panelObject.AddComponent<MachineGunAimPanel>();
        engine::GameObject& object = UiObject("Scaler");
        scaler = &Injected<MovementAimScaler>(object, input);
        scaler->IncrementSpeed = 4.0f;
        scaler->DecrimentSpeed = 2.0f;
        scaler->incrementScaleSize = 0.5f;
        scaler->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        scaler->aimPanel = *panel;
    }

    void Frame(engine::Vector2 velocity) {
        // The velocity is set before the step so that this very frame reads it.
        input.velocity = velocity;
        world.Step();
    }

    SetVelocityInput input;
    MachineGunAimPanel* panel = nullptr;
    MovementAimScaler* scaler = nullptr;
};

TEST_F(MovementScaling, grows_while_the_view_moves_within_bounds_and_shrinks_at_rest) {
    Frame({0.0f, 0.0f});
    for (int frame = 0; frame < 6; ++frame) Frame({10.0f, 0.0f});
    // Six moving frames at 4 a second would pass 1: the factor stays at 1, the scale at 1.5.
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 1.0f);
    // The scale is 1 + 0.5 x factor, and the factor gains 4 x 0.125 = 0.5 a frame, so it is full
    // after two moving frames.
    EXPECT_FLOAT_EQ(scaler->GetTransform().LocalScale().x, 1.5f);
    EXPECT_GT(panel->ImpulseValue(), 0.0f);
    EXPECT_LE(panel->ImpulseValue(), 1.0f);
    // A hair of movement (exactly the threshold) counts as resting.
    Frame({0.0f, MovementAimScaler::RestingSpeed});
    // One resting frame takes off 2 x 0.125 = 0.25.
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 0.75f);
    // Three more frames would reach zero; the rest show that the factor does not go below it.
    for (int frame = 0; frame < 10; ++frame) Frame({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 0.0f);
    EXPECT_FLOAT_EQ(scaler->GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace Game::UI::Testing
