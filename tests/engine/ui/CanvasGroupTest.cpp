/*
 * Checks how CanvasGroup settings combine on the way down a tree of objects. A parameterised test
 * builds two nested panels with a group each and asks for the effect at a leaf below them. Alphas
 * multiply, while interactable and blocksRaycasts hold only if both enabled groups allow them. The
 * remaining tests cover alpha clamping and the alpha a graphic is drawn with.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

// The defaults are neutral, so a table row names just the leading fields it changes: {0.5f} sets
// alpha and leaves the three flags true.
struct GroupSetting {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool enabled = true;
};

struct InheritanceCase {
    const char* name;
    GroupSetting outer;
    GroupSetting inner;
    CanvasGroup::Effect expected;
};

class CanvasGroupInheritance : public UIFixture, public ::testing::WithParamInterface<InheritanceCase> {};

TEST_P(CanvasGroupInheritance, multiplies_alpha_and_ands_the_flags_down_the_tree) {
    const InheritanceCase& given = GetParam();
    GameObject& outer = Panel("Outer", {0, 0, 500, 500});
    GameObject& inner = Panel(outer, "Inner", {0, 0, 100, 100});
    // The leaf has no group of its own, so what it gets comes from the panels above it.
    GameObject& leaf = Panel(inner, "Leaf", {0, 0, 10, 10});
    for (auto [object, setting] : {std::pair{&outer, given.outer}, std::pair{&inner, given.inner}}) {
        CanvasGroup& group = object->AddComponent<CanvasGroup>();
        group.SetAlpha(setting.alpha);
        group.SetInteractable(setting.interactable);
        group.SetBlocksRaycasts(setting.blocksRaycasts);
        // With enabled false the settings above must drop out, although they have been stored in
        // the group.
        group.SetEnabled(setting.enabled);
    }
    const CanvasGroup::Effect effect = CanvasGroup::EffectAt(leaf);
    EXPECT_FLOAT_EQ(effect.alpha, given.expected.alpha);
    EXPECT_EQ(effect.interactable, given.expected.interactable);
    EXPECT_EQ(effect.blocksRaycasts, given.expected.blocksRaycasts);
}

// For alphas_multiply the leaf gets 0.5 * 0.4 = 0.2. In the disabled case the outer alpha of 0
// would give 0 if it counted; only the inner 0.5 remains. GoogleTest accepts letters, digits and
// underscores in these names.
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasGroupInheritance,
    ::testing::Values(
        InheritanceCase{"defaults_change_nothing", {}, {}, {1.0f, true, true}},
        InheritanceCase{"alphas_multiply", {0.5f}, {0.4f}, {0.2f, true, true}},
        InheritanceCase{"a_non_interactable_ancestor_wins", {1.0f, false}, {}, {1.0f, false, true}},
        InheritanceCase{"a_non_blocking_group_below_wins", {}, {1.0f, true, false}, {1.0f, true, false}},
        InheritanceCase{
            "a_disabled_group_counts_for_nothing", {0.0f, false, false, false}, {0.5f}, {0.5f, true, true}}),
    [](const ::testing::TestParamInfo<InheritanceCase>& info) { return std::string(info.param.name); });

TEST(CanvasGroup, alpha_is_clamped_to_zero_and_one) {
    World world;
    CanvasGroup& group = world.GetSceneManager().StartScene().CreateRoot("Panel").AddComponent<CanvasGroup>();
    // One value above the range, one below and one inside, which must come back unchanged.
    for (auto [set, expected] : {std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.3f, 0.3f}}) {
        group.SetAlpha(set);
        EXPECT_FLOAT_EQ(group.Alpha(), expected) << "set " << set;
    }
}

TEST_F(UIFixture, a_graphic_is_drawn_with_its_colour_alpha_times_the_groups) {
    GameObject& panel = Panel("Panel", {0, 0, 100, 100});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& label = Element(panel, "Label", {0, 0, 100, 20});
    Text& text = label.GetGameObject().AddComponent<Text>();
    text.SetColor(Color(1, 0, 0, 0.5f));
    // The text's own alpha 0.5 times the group's 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(text.EffectiveAlpha(), 0.25f);
}

}  // namespace
}  // namespace engine::testing
