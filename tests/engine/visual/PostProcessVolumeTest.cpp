/*
 * Checks how post-process volumes combine into one colour grade and how a grade changes a colour.
 * Blend starts from the neutral grade and mixes in the enabled volumes by weight, in order of
 * priority, so a later volume covers an earlier one. Apply then works on a single colour and needs
 * no world.
 */
#include <gtest/gtest.h>

#include "engine/visual/PostProcessVolume.h"
#include "tests/engine/visual/VisualFixture.h"

namespace engine {
namespace {

using testing::VisualFixture;

// Tint, then saturation, then brightness: a green tint without colour at one and a half times the
// light.
const ColorGrade night{Color(0.2f, 1.0f, 0.2f), 0.0f, 1.5f};

class PostProcessVolumeTest : public VisualFixture {};

TEST_F(PostProcessVolumeTest, VolumesBlendOverTheNeutralGradeByWeight) {
    auto& colour = Object("Colour").AddComponent<PostProcessVolume>(ColorGrade{}, 0.0f);
    auto& nightView = Object("Night").AddComponent<PostProcessVolume>(night, 0.0f);
    nightView.SetWeight(0.5f);
    const ColorGrade half = PostProcessVolume::Blend(world.GetServices());
    // Halfway from neutral to night: saturation 1 to 0 gives 0.5, brightness 1 to 1.5 gives 1.25,
    // and red and blue tint 1 to 0.2 give 0.6.
    EXPECT_FLOAT_EQ(half.saturation, 0.5f);
    EXPECT_FLOAT_EQ(half.brightness, 1.25f);
    EXPECT_EQ(half.tint, Color(0.6f, 1.0f, 0.6f));

    nightView.SetWeight(0.0f);
    colour.SetWeight(1.0f);
    EXPECT_FLOAT_EQ(PostProcessVolume::Blend(world.GetServices()).saturation, 1.0f);
}

TEST_F(PostProcessVolumeTest, WeightIsClampedAndDisabledVolumesDoNotCount) {
    auto& nightView = Object("Night").AddComponent<PostProcessVolume>(night);
    nightView.SetWeight(3.0f);
    EXPECT_FLOAT_EQ(nightView.Weight(), 1.0f);
    nightView.SetEnabled(false);
    // With its only volume disabled the blend is the neutral grade, whose brightness is 1.
    EXPECT_FLOAT_EQ(PostProcessVolume::Blend(world.GetServices()).brightness, 1.0f);
}

TEST_F(PostProcessVolumeTest, AHigherPriorityBlendsLast) {
    // Created first but with priority 5 against 0. At full weight the last one blended wins, so
    // creation order would have given 1.5.
    Object("Late").AddComponent<PostProcessVolume>(ColorGrade{Color::white, 1.0f, 2.0f}, 1.0f, 5.0f);
    Object("Early").AddComponent<PostProcessVolume>(night, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(PostProcessVolume::Blend(world.GetServices()).brightness, 2.0f);
}

TEST(ColorGradeApply, GradesSaturationThenTintThenBrightness) {
    EXPECT_EQ(ColorGrade{}.Apply(Color(0.2f, 0.4f, 0.6f, 0.5f)), Color(0.2f, 0.4f, 0.6f, 0.5f));
    const Color grey = ColorGrade{Color::white, 0.0f, 2.0f}.Apply(Color(1.0f, 0.0f, 0.0f));
    // Pure red has a luminance of 0.299, and brightness 2 doubles it to 0.598 in each channel.
    EXPECT_NEAR(grey.r, 0.598f, 1e-5f);
    EXPECT_NEAR(grey.g, 0.598f, 1e-5f);
    EXPECT_EQ((ColorGrade{Color::green, 1.0f, 1.0f}.Apply(Color::white)), Color::green);
    // A monochrome grade keeps its tint: red light seen through a green night view is dim green.
    const Color night = ColorGrade{Color(0.2f, 1.0f, 0.2f), 0.0f, 1.0f}.Apply(Color(1.0f, 0.0f, 0.0f));
    // Grey 0.299 times the tint gives 0.0598, 0.299 and 0.0598. Tinting first would leave red at
    // 0.2 and turn every channel into 0.0598, losing the green.
    EXPECT_NEAR(night.r, 0.0598f, 1e-5f);
    EXPECT_NEAR(night.g, 0.299f, 1e-5f);
    EXPECT_NEAR(night.b, 0.0598f, 1e-5f);
}

}  // namespace
}  // namespace engine
