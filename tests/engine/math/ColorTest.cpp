/*
 * Checks colour blending, comparison and defaults on values worked out by hand, with each test
 * standing alone.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"

namespace engine {
namespace {

TEST(Color, LerpClampsAndEqualityAllowsTheEngineTolerance) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::Lerp(Color::clear, Color::red, -1.0f), Color::clear);
    // Without clamping, t = 2 carries red and alpha from 0 to 2, so components may leave the 0 to
    // 1 range.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::red, 2.0f), (Color{2.0f, 0.0f, 0.0f, 2.0f}));
    EXPECT_EQ(Color::white, (Color{1.0f, 1.0f, 1.0f, 1.0f + 5e-6f}));
    EXPECT_NE(Color::white, (Color{1.0f, 1.0f, 1.0f, 0.999f}));
}

TEST(Color, DefaultIsOpaqueWhiteAndWithAlphaKeepsTheHue) {
    EXPECT_EQ(Color{}, Color::white);
    EXPECT_EQ(Color::red.WithAlpha(0.25f), (Color{1.0f, 0.0f, 0.0f, 0.25f}));
    // The product is taken per component, so red's zero green cancels whatever green yellow has.
    EXPECT_EQ(Color::red * Color::yellow, Color::red);
    EXPECT_FLOAT_EQ(Color::white.Grayscale(), 1.0f);
}

}  // namespace
}  // namespace engine
