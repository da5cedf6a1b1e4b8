/*
 * Checks tweens of canvas groups, texts and rect transforms while the fixture's world plays them.
 * CurrentWorldScope makes that world the one the static Tween calls work on, and Step then
 * advances the tweens. The tests compare values part-way and at the end, and check which tweens
 * stop when they are killed by target, killed by object, or lose their target.
 */
#include <gtest/gtest.h>

#include "engine/core/Destroy.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

// The world plays tweens in frames of 1/60 s: 30 frames are half a second. The test body makes its
// tweens for this world.
class UITweens : public UIFixture {
protected:
    // Has to live as long as the test body, since the Tween calls there name no world.
    const CurrentWorldScope current{world};
    GameObject& screen = Panel("Screen", {0, 0, 1080, 1920});
    CanvasGroup& group = screen.AddComponent<CanvasGroup>();
};

TEST_F(UITweens, a_canvas_group_fades_and_stops_when_killed_by_target) {
    Tween::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(30);
    // Linear from 1 to 0 over 60 frames, so 30 frames give 0.5. The tween is still running, which
    // makes the kill below meaningful.
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-3f);
    EXPECT_EQ(Tween::KillByTarget(&group), 1u);
    world.Step(30);
    // Had the tween survived, these 30 frames would have brought alpha to 0.
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-3f);
}

TEST_F(UITweens, a_fade_runs_at_time_scale_zero_only_on_unscaled_time) {
    world.GetTime().SetTimeScale(0.0f);
    group.SetAlpha(0.0f);
    Tween::Fade(group, 1.0f, 0.4f).SetUpdate(TimeKind::Unscaled);
    CanvasGroup& other = Panel("Other", {0, 0, 10, 10}).AddComponent<CanvasGroup>();
    Tween::Fade(other, 0.0f, 0.4f);
    // Half a second is longer than the 0.4 s fades. The unscaled one finishes, while the other
    // gets no time at scale 0 and stays at its starting alpha.
    world.Step(30);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(other.Alpha(), 1.0f);
}

TEST_F(UITweens, a_text_fade_keeps_its_colour_and_dies_with_the_text) {
    Text& label = Element(screen, "Warning", {0, 0, 400, 80}).GetGameObject().AddComponent<Text>();
    label.SetColor(Color(1.0f, 0.2f, 0.2f, 0.0f));
    bool completed = false;
    Tween::Fade(label, 1.0f, 1.0f).OnComplete([&] { completed = true; });
    world.Step(30);
    // Only a lower bound, because no ease is set here and the halfway value depends on it.
    EXPECT_GT(label.Alpha(), 0.0f);
    // Alpha is forced to 1 on the left so that only red, green and blue are compared.
    EXPECT_EQ(label.GetColor().WithAlpha(1.0f), Color(1.0f, 0.2f, 0.2f));
    Destroy(label.GetGameObject());
    // Makes 70 frames in all, past the 60 the fade needed, so a surviving tween would have
    // completed.
    world.Step(40);
    EXPECT_FALSE(completed);
}

TEST_F(UITweens, rect_moves_reach_anchored_and_screen_positions) {
    RectTransform& pointer = Element(screen, "Arrow", {0, 0, 50, 50});
    Tween::AnchoredMove(pointer, {300, 400}, 0.5f);
    // The move lasts 30 frames; one more makes sure it has ended.
    world.Step(31);
    EXPECT_EQ(pointer.AnchoredPosition(), Vector2(300, 400));
    canvas.SetScreenSize({540, 960});
    Tween::Move(pointer, {10, 20}, 0.5f);
    world.Step(31);
    EXPECT_EQ(pointer.Position(), Vector2(10, 20));
    // The screen is now half the canvas size, so screen point (10, 20) divided by 0.5 is (20, 40)
    // in canvas units.
    EXPECT_EQ(pointer.AnchoredPosition(), Vector2(20, 40));
}

TEST_F(UITweens, kill_all_ends_every_tween_of_one_object_and_no_other) {
    ASSERT_NE(screen.GetComponent<RectTransform>(), nullptr);
    RectTransform& rect = *screen.GetComponent<RectTransform>();
    Text& label = screen.AddComponent<Text>();
    CanvasGroup& otherGroup = Panel("Other", {0, 0, 10, 10}).AddComponent<CanvasGroup>();
    float keyed = 0.0f;
    float onComponent = 0.0f;
    // Covers the different ways a tween can belong to screen: through a component, its transform,
    // the object itself as target, or a Ref to a component.
    std::vector<TweenHandle> own{
        Tween::Fade(group, 0.0f, 1.0f),
        Tween::Fade(label, 0.0f, 1.0f),
        Tween::AnchoredMove(rect, {100, 100}, 1.0f),
        Tween::Move(screen.GetTransform(), {1, 2, 3}, 1.0f),
        Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { keyed = v; }).SetTarget(&screen),
        Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { onComponent = v; }).SetTarget(Ref<Text>(label)),
    };
    const TweenHandle nested = Tween::Scale(screen.GetTransform(), 2.0f, 1.0f);
    Tween::NewSequence().Append(nested);
    const TweenHandle others = Tween::Fade(otherGroup, 0.0f, 1.0f);
    world.Step(10);
    const float alphaAtKill = group.Alpha();

    // The six tweens in own plus the nested one make 7; the sequence that holds it is not counted.
    EXPECT_EQ(Tween::KillAll(screen), own.size() + 1);
    for (const TweenHandle& tween : own) EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(nested.IsActive());
    EXPECT_TRUE(others.IsActive());
    // Only 20 of 60 frames have passed by now, so the other group's fade is still under way.
    world.Step(10);
    EXPECT_EQ(group.Alpha(), alphaAtKill);
    EXPECT_LT(otherGroup.Alpha(), 1.0f);
    EXPECT_EQ(Tween::KillAll(screen), 0u);
}

}  // namespace
}  // namespace engine::testing
