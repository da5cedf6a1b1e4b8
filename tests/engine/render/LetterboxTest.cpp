/*
 * Checks how a 1080 x 1920 screen is fitted into windows of other shapes, and how points convert
 * between the two. The fitting cases cover scale, exact content rectangle and whole-pixel
 * viewport; the point cases run each conversion in both directions. Separate tests cover the edges
 * of the screen area and sizes that are rejected.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "engine/render/Letterbox.h"

namespace engine::testing {
namespace {

// The content rectangle may hold fractions, while the viewport holds the whole pixels that result
// from rounding it.
struct FitCase {
    const char* name;
    Vector2 window;
    float scale;
    Rect content;
    PixelRect viewport;
};

// Test names and listings show the case's name, not its bytes.
void PrintTo(const FitCase& value, std::ostream* out) {
    *out << value.name;
}

const Vector2 portrait{1080.0f, 1920.0f};

class LetterboxFitTest : public ::testing::TestWithParam<FitCase> {};

// Scale is the smaller of the two window-to-screen ratios. For 540 x 1200 these are 0.5 and 0.625,
// so 0.5 wins, the content is 960 high and each bar is (1200 - 960) / 2 = 120.
TEST_P(LetterboxFitTest, FitsTheScreenCentredWithBarsOutside) {
    const FitCase& fit = GetParam();
    const Letterbox letterbox(portrait, fit.window);
    EXPECT_FLOAT_EQ(letterbox.Scale(), fit.scale);
    EXPECT_EQ(letterbox.ContentRect(), fit.content);
    EXPECT_EQ(letterbox.PixelViewport(), fit.viewport);
}

// In the 541-wide case the bar is half a pixel. Rounding the edges 0.5 and 540.5 gives 1 and 541,
// so the viewport keeps its width of 540.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFitTest,
    ::testing::Values(
        FitCase{"same_aspect", {540, 960}, 0.5f, {0, 0, 540, 960}, {0, 0, 540, 960}},
        FitCase{"wide_bars_left_and_right", {1000, 960}, 0.5f, {230, 0, 540, 960}, {230, 0, 540, 960}},
        FitCase{"tall_bars_above_and_below", {540, 1200}, 0.5f, {0, 120, 540, 960}, {0, 120, 540, 960}},
        FitCase{"larger_than_the_screen", {2160, 3840}, 2.0f, {0, 0, 2160, 3840}, {0, 0, 2160, 3840}},
        FitCase{"half_pixel_bars_round_the_edges", {541, 960}, 0.5f, {0.5f, 0, 540, 960}, {1, 0, 540, 960}}),
    [](const auto& info) { return std::string(info.param.name); });

// One pair of matching points, used as input and as expected result in turn.
struct PointCase {
    const char* name;
    Vector2 window;
    Vector2 screen;
};

// Test names and listings show the case's name, not its bytes.
void PrintTo(const PointCase& value, std::ostream* out) {
    *out << value.name;
}

class LetterboxPointTest : public ::testing::TestWithParam<PointCase> {};

// Window 1000 x 960 holds the screen at half size from x = 230: y flips, the bar offset and scale undo.
TEST_P(LetterboxPointTest, MapsWindowPointsToScreenPixelsAndBack) {
    const Letterbox letterbox(portrait, {1000.0f, 960.0f});
    const PointCase& point = GetParam();
    // Exact comparison works here because the scale of 0.5 and these coordinates have exact float
    // values.
    EXPECT_EQ(letterbox.WindowToScreen(point.window), point.screen);
    EXPECT_EQ(letterbox.ScreenToWindow(point.screen), point.window);
}

// Points in the bars are not clamped: window x 30 gives (30 - 230) / 0.5 = -400, and the way back
// returns 30.
INSTANTIATE_TEST_SUITE_P(Points, LetterboxPointTest,
                         ::testing::Values(PointCase{"top_left_of_the_screen", {230, 0}, {0, 1920}},
                                           PointCase{"bottom_right_of_the_screen", {770, 960}, {1080, 0}},
                                           PointCase{"centre", {500, 480}, {540, 960}},
                                           PointCase{"inside_the_left_bar", {30, 960}, {-400, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The left and top edges belong to the screen, the right edge does not: x 230 is inside, x 770 is
// outside although 769.5 is still inside.
TEST(LetterboxTest, ContainsOnlyTheScreenNotTheBars) {
    const Letterbox letterbox(portrait, {1000.0f, 960.0f});
    EXPECT_TRUE(letterbox.Contains({230.0f, 0.0f}));
    EXPECT_TRUE(letterbox.Contains({769.5f, 959.5f}));
    EXPECT_FALSE(letterbox.Contains({229.5f, 480.0f}));
    EXPECT_FALSE(letterbox.Contains({770.0f, 480.0f}));
}

// A zero in the window size and a negative value in the screen size each throw, so both arguments
// are checked.
TEST(LetterboxTest, RejectsSizesThatAreNotPositive) {
    EXPECT_THROW(Letterbox(portrait, {0.0f, 960.0f}), std::invalid_argument);
    EXPECT_THROW(Letterbox({1080.0f, -1.0f}, {540.0f, 960.0f}), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
