/*
 * Checks the pure arithmetic that decides how a pointer is drawn, with no world or camera: a
 * marker on the target, an arrow on the screen's border, or nothing. Two helpers build the input,
 * InFront for targets ahead of the camera and Behind for those at its back, whose projected point
 * arrives mirrored. The suites cover the border limits, the marker's scale, the flip of mirrored
 * points and the depth at which a pointer behind the camera disappears.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "battle-ui/arrows/PointerPlacement.h"

namespace Game::UI {
namespace {

// With the border of 20, the area that counts as on screen is 20 < x < 780 and 20 < y < 580, y
// growing upwards.
constexpr engine::Vector2 kScreen{800.0f, 600.0f};
constexpr float kBorder = 20.0f;

// The second value is the depth behind the camera, so -10 puts the target ahead of it. The last
// value is a scale factor of 1.
PointerInput InFront(engine::Vector3 screenPoint, float distance = 50.0f) {
    return {screenPoint, -10.0f, distance, kScreen, kBorder, 1.0f};
}

struct BorderCase {
    std::string name;
    engine::Vector3 point;
    bool offScreen;
};

class PointerBorder : public ::testing::TestWithParam<BorderCase> {};

TEST_P(PointerBorder, counts_the_border_itself_as_off_screen) {
    const BorderCase& c = GetParam();
    // The predicate and the full placement are checked on the same point, so the two can't drift
    // apart on which side the border belongs to.
    EXPECT_EQ(IsOffScreen(c.point, kScreen, kBorder), c.offScreen);
    const PointerPlacement placement = PlacePointer(InFront(c.point));
    EXPECT_EQ(placement.show, c.offScreen ? PointerShow::EdgeArrow : PointerShow::Marker);
}

INSTANTIATE_TEST_SUITE_P(EachEdge, PointerBorder,
                         ::testing::Values(BorderCase{"left_on_border", {20, 300, 5}, true},
                                           BorderCase{"left_inside", {21, 300, 5}, false},
                                           BorderCase{"right_on_border", {780, 300, 5}, true},
                                           BorderCase{"right_inside", {779, 300, 5}, false},
                                           BorderCase{"bottom_on_border", {400, 20, 5}, true},
                                           BorderCase{"bottom_inside", {400, 21, 5}, false},
                                           BorderCase{"top_on_border", {400, 580, 5}, true},
                                           BorderCase{"top_inside", {400, 579, 5}, false},
                                           BorderCase{"far_left", {-500, 300, 5}, true}),
                         [](const ::testing::TestParamInfo<BorderCase>& info) { return info.param.name; });

TEST(PointerPlacement, an_off_screen_target_in_front_clamps_to_the_border_keeping_its_depth) {
    // Both axes leave the screen and are clamped separately: x from -500 up to 20, y from 900 down
    // to 580.
    const PointerPlacement placement = PlacePointer(InFront({-500.0f, 900.0f, 7.0f}));
    EXPECT_EQ(placement.show, PointerShow::EdgeArrow);
    EXPECT_FLOAT_EQ(placement.screenPoint.x, kBorder);
    EXPECT_FLOAT_EQ(placement.screenPoint.y, kScreen.y - kBorder);
    EXPECT_FLOAT_EQ(placement.screenPoint.z, 7.0f);
    // An edge arrow keeps scale 1; at this distance of 50 a marker would get 2.
    EXPECT_FLOAT_EQ(placement.markerScale, 1.0f);
}

struct ScaleCase {
    float distance;
    float scaleFactor;
    float scale;
};

class MarkerScales : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(MarkerScales, grow_as_the_target_nears_between_a_floor_and_a_cap) {
    EXPECT_FLOAT_EQ(MarkerScale(GetParam().distance, GetParam().scaleFactor), GetParam().scale);
}

// The rows fit scaleFactor * 100 / distance held between 0.2 and 5: 50 gives 2, 10 would give 10
// and is cut to 5, 1000 would give 0.1 and is raised to 0.2. NaN has a row of its own because
// comparisons with it are false, so a plain clamp could let it through.
INSTANTIATE_TEST_SUITE_P(Table, MarkerScales,
                         ::testing::Values(ScaleCase{50, 1, 2}, ScaleCase{100, 1, 1}, ScaleCase{10, 1, 5},
                                           ScaleCase{1000, 1, 0.2f}, ScaleCase{100, 3, 3},
                                           // A target at the camera, or a broken distance, takes the cap.
                                           ScaleCase{0, 1, 5}, ScaleCase{-1, 1, 5},
                                           ScaleCase{std::numeric_limits<float>::quiet_NaN(), 1, 5}));

TEST(PointerPlacement, an_on_screen_marker_sits_on_the_target_at_its_scale) {
    const PointerPlacement placement = PlacePointer(InFront({400.0f, 300.0f, 3.0f}, 50.0f));
    EXPECT_EQ(placement.show, PointerShow::Marker);
    EXPECT_FLOAT_EQ(placement.screenPoint.x, 400.0f);
    EXPECT_FLOAT_EQ(placement.screenPoint.y, 300.0f);
    // 100 / 50 with a factor of 1.
    EXPECT_FLOAT_EQ(placement.markerScale, 2.0f);
}

// The distance stays at 50 whatever the depth, so results that differ between depths come from the
// depth alone.
PointerInput Behind(engine::Vector3 mirroredPoint, float depth) {
    return {mirroredPoint, depth, 50.0f, kScreen, kBorder, 1.0f};
}

// True if the point is on the line of at least one border edge. It does not check that the point
// lies within that edge's length, so a test that needs this compares the ranges as well.
bool OnBorder(engine::Vector3 p) {
    return std::abs(p.x - kBorder) < 0.01f || std::abs(p.x - (kScreen.x - kBorder)) < 0.01f ||
           std::abs(p.y - kBorder) < 0.01f || std::abs(p.y - (kScreen.y - kBorder)) < 0.01f;
}

// The point is 100 left of the centre, so the real direction is 100 to the right. Pushed out to
// the border at the same height, it gives (780, 300).
TEST(PointerBehindCamera, a_mirrored_point_that_looks_on_screen_still_shows_the_arrow_on_the_side_to_turn) {
    // Behind and to the right: the projection comes mirrored to the left half.
    const PointerPlacement placement = PlacePointer(Behind({300.0f, 300.0f, -5.0f}, 10.0f));
    EXPECT_EQ(placement.show, PointerShow::EdgeArrow);
    EXPECT_FLOAT_EQ(placement.screenPoint.x, kScreen.x - kBorder);
    EXPECT_FLOAT_EQ(placement.screenPoint.y, 300.0f);
    EXPECT_TRUE(OnBorder(placement.screenPoint));
}

// From the centre the point is (-300, +200), which flips to (+300, -200). The checks fix the
// quadrant and the border but not the exact pixel.
TEST(PointerBehindCamera, mirrors_both_axes_about_the_centre_and_stays_inside_the_screen) {
    // Mirrored to the top left: the target is to the lower right.
    const PointerPlacement placement = PlacePointer(Behind({100.0f, 500.0f, -5.0f}, 10.0f));
    EXPECT_EQ(placement.show, PointerShow::EdgeArrow);
    EXPECT_GT(placement.screenPoint.x, kScreen.x * 0.5f);
    EXPECT_LT(placement.screenPoint.y, kScreen.y * 0.5f);
    EXPECT_TRUE(OnBorder(placement.screenPoint));
    EXPECT_GE(placement.screenPoint.x, kBorder);
    EXPECT_LE(placement.screenPoint.x, kScreen.x - kBorder);
    EXPECT_GE(placement.screenPoint.y, kBorder);
    EXPECT_LE(placement.screenPoint.y, kScreen.y - kBorder);
}

// A point at the centre has no offset to flip, and an infinite one gives no usable direction, so
// both fall back to the middle of the bottom border, (400, 20).
TEST(PointerBehindCamera, straight_behind_or_a_broken_projection_points_down) {
    for (const engine::Vector3 point :
         {engine::Vector3{400.0f, 300.0f, -1.0f},
          engine::Vector3{std::numeric_limits<float>::infinity(), 0.0f, 0.0f}}) {
        const PointerPlacement placement = PlacePointer(Behind(point, 0.0f));
        EXPECT_EQ(placement.show, PointerShow::EdgeArrow);
        EXPECT_FLOAT_EQ(placement.screenPoint.x, 400.0f);
        EXPECT_FLOAT_EQ(placement.screenPoint.y, kBorder);
    }
}

// The limit itself still shows the arrow; a pointer is hidden just when its depth is greater.
TEST(PointerBehindCamera, hides_beyond_ninety_units_behind_and_shows_at_ninety) {
    EXPECT_EQ(PlacePointer(Behind({300.0f, 300.0f, -5.0f}, 90.5f)).show, PointerShow::Hidden);
    EXPECT_EQ(PlacePointer(Behind({300.0f, 300.0f, -5.0f}, HiddenBehindDepth)).show, PointerShow::EdgeArrow);
}

}  // namespace
}  // namespace Game::UI
