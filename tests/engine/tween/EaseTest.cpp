/*
 * Checks the easing curves and the names they are looked up by. EvaluateEase is sampled at its
 * ends, outside them, at points with known results and across the range, while the name tests go
 * from ease to text and back and then try names that must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/EaseNames.h"

namespace engine {
namespace {

// Kept by hand: a new Ease value must be added here, or the loops over this table skip it.
constexpr Ease everyEase[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// Exact equality matters because a finished tween has to land on its end value, not close to it.
// Input below 0 or above 1 is held to the nearer end, and NaN gives 0.
TEST(Ease, every_ease_starts_at_zero_and_ends_at_one_exactly) {
    for (const Ease ease : everyEase) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, std::nanf("")), 0.0f);
    }
}

// Catches a jump between the exact end values and the curve beside them. The margin has to allow
// for steep curves: a circular ease moves by about sqrt(2e-6) = 0.0014 for a step of 1e-6.
TEST(Ease, every_ease_is_continuous_near_its_ends) {
    for (const Ease ease : everyEase) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_NEAR(EvaluateEase(ease, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(Ease, known_midpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and 0.75 mirrors it as 1 - 0.125 = 0.875.
    // InBounce mirrors OutBounce in the same way: 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.0f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, back_and_elastic_overshoot_while_quad_stays_inside) {
    float outBackPeak = 0.0f;
    float inBackLow = 0.0f;
    float outElasticPeak = 0.0f;
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        outBackPeak = std::max(outBackPeak, EvaluateEase(Ease::OutBack, t));
        inBackLow = std::min(inBackLow, EvaluateEase(Ease::InBack, t));
        outElasticPeak = std::max(outElasticPeak, EvaluateEase(Ease::OutElastic, t));
        EXPECT_GE(EvaluateEase(Ease::OutQuad, t), 0.0f);
        EXPECT_LE(EvaluateEase(Ease::OutQuad, t), 1.0f);
    }
    EXPECT_GT(outBackPeak, 1.05f);
    EXPECT_LT(inBackLow, -0.05f);
    EXPECT_GT(outElasticPeak, 1.05f);
}

TEST(Ease, default_is_out_quad) {
    EXPECT_EQ(defaultEase, Ease::OutQuad);
}

TEST(EaseNames, every_name_finds_its_ease) {
    for (const Ease ease : everyEase) {
        const std::string_view name = EaseName(ease);
        // Stops before an empty optional is dereferenced. The comparison after it also fails if
        // two eases share a name, since a lookup can return just one of them.
        ASSERT_TRUE(FindEase(name).has_value()) << name;
        EXPECT_EQ(*FindEase(name), ease) << name;
    }
    EXPECT_EQ(EaseFromName("OutQuad", "test"), Ease::OutQuad);
    EXPECT_EQ(EaseFromName("InBounce", "test"), Ease::InBounce);
}

TEST(EaseNames, unknown_or_miscased_name_is_an_error_naming_it_and_the_caller) {
    // Differs from a valid name in case alone, so a lookup that ignored case would fail here.
    EXPECT_FALSE(FindEase("outquad").has_value());
    EXPECT_FALSE(FindEase("").has_value());
    try {
        EaseFromName("Wobbly", "Coins.fromEase");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("Wobbly"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Coins.fromEase"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
