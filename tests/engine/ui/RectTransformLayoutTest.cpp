/*
 * Checks how anchors, pivot, position and size turn into a screen rectangle. A table compares
 * single and nested elements on several screen sizes. The later tests change a parent, the screen
 * or the transform after a rectangle has been read, and go the other way from screen points to
 * local values. Canvas units are scaled to pixels by the smaller of width / 1080 and height /
 * 1920, which the expected numbers rely on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

// The size is the anchor span times the parent's size plus sizeDelta, and the pivot sits at
// anchoredPosition from the anchor point. For margins, a full stretch with a delta of -40 gives
// 1080 - 40 = 1040, centred from x 20.
struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
};

// Writes all four properties, so nothing of the defaults from CreateChild remains in the result.
void Apply(RectTransform& rect, const Placement& placement) {
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetAnchoredPosition(placement.anchoredPosition);
    rect.SetSizeDelta(placement.sizeDelta);
}

struct LayoutCase {
    const char* name;
    Placement element;
    Rect expected;
    // When set, a frame with this placement is put between the canvas and the element. Since
    // screen comes after it, a row that gives a screen has to spell out std::nullopt here.
    std::optional<Placement> parent = std::nullopt;
    // At the reference size the scale is 1, so canvas units and pixels are the same.
    Vector2 screen = Canvas::defaultReferenceSize;
};

class AnchoredLayout : public UIFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AnchoredLayout, places_the_rectangle_on_the_screen) {
    const LayoutCase& given = GetParam();
    canvas.SetScreenSize(given.screen);
    GameObject* parent = &canvasObject;
    if (given.parent) {
        RectTransform& frame = RectTransform::CreateChild(canvasObject, "Frame");
        Apply(frame, *given.parent);
        parent = &frame.GetGameObject();
    }
    // Created under the frame if there is one, so its anchors refer to the frame's rectangle: with
    // bottomLeftPanel as parent, the top right anchor is (500, 500).
    RectTransform& element = RectTransform::CreateChild(*parent, "Element");
    Apply(element, given.element);
    EXPECT_EQ(element.WorldRect(), given.expected) << element.WorldRect();
}

const Placement fullStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
const Placement bottomLeftPanel{{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}};

// The screen cases show the scale rule. 540 x 960 halves everything. 1080 x 2340 keeps scale 1 and
// grows the canvas to 2340 high, so a top element 100 high starts at 2240. 2160 x 1920 gives
// min(2, 1) = 1 and a canvas 2160 wide.
INSTANTIATE_TEST_SUITE_P(
    Table, AnchoredLayout,
    ::testing::Values(
        LayoutCase{"centre_anchors_centre_pivot",
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
                   {440, 910, 200, 100}},
        LayoutCase{"full_stretch_covers_the_canvas", fullStretch, {0, 0, 1080, 1920}},
        LayoutCase{
            "stretch_with_margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}}, {20, 30, 1040, 1860}},
        LayoutCase{"top_right_corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}}, {970, 1850, 100, 50}},
        LayoutCase{"bottom_left_corner", {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {100, 50}}, {30, 40, 100, 50}},
        LayoutCase{"pivot_moves_the_rectangle_around_the_anchor",
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}},
                   {540, 860, 100, 100}},
        LayoutCase{"top_strip_stretched_across",
                   {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}},
                   {0, 1720, 1080, 200}},
        LayoutCase{"nested_stretch_fills_its_parent", fullStretch, {100, 200, 400, 300}, bottomLeftPanel},
        LayoutCase{"nested_top_right_of_a_parent",
                   {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}},
                   {450, 450, 50, 50},
                   bottomLeftPanel},
        LayoutCase{"nested_under_a_stretched_parent_with_margins",
                   {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 10}, {100, 20}},
                   {490, 30, 100, 20},
                   Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}}},
        LayoutCase{"half_size_screen_scales_by_half",
                   bottomLeftPanel,
                   {50, 100, 200, 150},
                   std::nullopt,
                   {540, 960}},
        LayoutCase{"taller_screen_keeps_the_width_and_grows_the_canvas",
                   {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 100}},
                   {440, 2240, 200, 100},
                   std::nullopt,
                   {1080, 2340}},
        LayoutCase{
            "wider_screen_fits_the_height", fullStretch, {0, 0, 2160, 1920}, std::nullopt, {2160, 1920}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

class RectTransformCache : public UIFixture {
protected:
    RectTransform& frame = Element(canvasObject, "Frame", {100, 100, 400, 300});
    // Created inside frame, so it must be declared after it.
    RectTransform& child = RectTransform::CreateChild(frame.GetGameObject(), "Child");

    RectTransformCache() { Apply(child, fullStretch); }
};

TEST_F(RectTransformCache, a_child_follows_its_parent_and_the_screen) {
    // Reading before the changes matters: a rectangle remembered from here would make the checks
    // below fail.
    EXPECT_EQ(child.WorldRect(), Rect(100, 100, 400, 300));
    frame.SetSizeDelta({200, 100});
    EXPECT_EQ(child.WorldRect(), Rect(100, 100, 200, 100));
    // Half scale turns (100, 100, 200, 100) into (50, 50, 100, 50).
    canvas.SetScreenSize({540, 960});
    EXPECT_EQ(child.WorldRect(), Rect(50, 50, 100, 50));
}

TEST_F(RectTransformCache, a_moved_child_lays_out_in_its_new_parent) {
    EXPECT_EQ(child.WorldRect(), Rect(100, 100, 400, 300));
    RectTransform& other = Element(canvasObject, "Other", {600, 700, 50, 60});
    // The child keeps its full stretch through the move, so it now fills Other instead of staying
    // where it was.
    child.GetGameObject().SetParent(&other.GetGameObject(), false);
    EXPECT_EQ(child.WorldRect(), Rect(600, 700, 50, 60));
}

TEST_F(RectTransformCache, set_size_keeps_the_anchors) {
    // The anchors span 400 x 300, so the size has to come from a negative delta: 64 - 400 = -336
    // and 32 - 300 = -268. The centre stays at (300, 250), which puts the corner at (268, 234).
    child.SetSize({64, 32});
    EXPECT_EQ(child.AnchorMin(), Vector2::zero);
    EXPECT_EQ(child.AnchorMax(), Vector2::one);
    EXPECT_EQ(child.Size(), Vector2(64, 32));
    EXPECT_EQ(child.WorldRect(), Rect(268, 234, 64, 32));
}

TEST_F(UIFixture, every_canvas_takes_the_screen_size_also_one_made_later) {
    events.SetScreenSize({540, 960});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    GameObject& popup = world.GetSceneManager().StartScene().CreateRoot("Popups");
    popup.AddComponent<RectTransform>();
    // Added after the screen size was set, yet it must report that size and not the default.
    const Canvas& later = popup.AddComponent<Canvas>();
    EXPECT_EQ(later.ScreenSize(), Vector2(540, 960));
    EXPECT_THROW(events.SetScreenSize({0, 960}), std::invalid_argument);
}

TEST_F(UIFixture, the_transform_turns_and_scales_the_rectangle_about_its_pivot) {
    RectTransform& needle = RectTransform::CreateChild(canvasObject, "Needle");
    needle.SetSizeDelta({100, 20});
    needle.SetLocalEulerAngles({0, 0, 90});
    const auto corners = needle.WorldCorners();
    // Turned a quarter counter-clockwise about the canvas centre: the bottom-left corner goes right.
    EXPECT_EQ(corners[0], Vector2(550, 910));
    // WorldRect is the upright box around the turned corners, so width and height swap.
    EXPECT_EQ(needle.WorldRect(), Rect(530, 910, 20, 100));
    // This is 40 above the centre, inside only because of the turn; before it the needle reached
    // just 10 up.
    EXPECT_TRUE(needle.ContainsScreenPoint({540, 1000}));
    EXPECT_FALSE(needle.ContainsScreenPoint({600, 960}));

    needle.SetLocalEulerAngles({0, 0, 0});
    needle.SetLocalScale({2, 2, 1});
    EXPECT_EQ(needle.WorldRect(), Rect(440, 940, 200, 40));
    // The point is 100 px right of the pivot, which a scale of 2 brings back to 50 local units.
    EXPECT_EQ(needle.ScreenToLocal({640, 960}), std::optional<Vector2>(Vector2(50, 0)));
    // With a zero scale the mapping to the screen cannot be inverted, so there is no local point,
    // and even the pivot's own position counts as outside.
    needle.SetLocalScale({0, 2, 1});
    EXPECT_EQ(needle.ScreenToLocal({640, 960}), std::nullopt);
    EXPECT_FALSE(needle.ContainsScreenPoint({540, 960}));
}

TEST_F(UIFixture, set_position_puts_the_pivot_on_a_screen_point) {
    // At half scale pixels and canvas units differ, so a missing conversion would show in the
    // results.
    canvas.SetScreenSize({540, 960});
    RectTransform& frame = Element(canvasObject, "Frame", {100, 100, 400, 300});
    RectTransform& marker = RectTransform::CreateChild(frame.GetGameObject(), "Marker");
    marker.SetSizeDelta({20, 20});
    marker.SetPosition({300, 400});
    EXPECT_EQ(marker.Position(), Vector2(300, 400));
    // Matches Position because the marker's pivot is in its middle.
    EXPECT_EQ(marker.WorldCenter(), Vector2(300, 400));
    // (300, 400) px is (600, 800) canvas units, the frame's centre is at (300, 250).
    EXPECT_EQ(marker.AnchoredPosition(), Vector2(300, 550));
}

TEST_F(UIFixture, native_size_takes_the_sprite_pixels) {
    RectTransform& icon = RectTransform::CreateChild(canvasObject, "Icon");
    icon.SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
    Image& image = icon.GetGameObject().AddComponent<Image>();
    image.SetNativeSize();
    // There is no sprite yet, so the size is still what the anchors span, half of 1080 x 1920.
    EXPECT_EQ(icon.Size(), Vector2(540, 960));
    image.SetSprite({"pip_loaded", {48, 24}});
    image.SetNativeSize();
    EXPECT_EQ(icon.Size(), Vector2(48, 24));
    // The native size is reached without touching the anchors.
    EXPECT_EQ(icon.AnchorMin(), Vector2(0.25f, 0.25f));
}

TEST_F(UIFixture, a_graphic_without_a_rect_transform_is_an_error_naming_it) {
    // Made with the plain CreateChild of GameObject, so it gets no RectTransform.
    GameObject& plain = canvasObject.CreateChild("Plain");
    const Image& image = plain.AddComponent<Image>();
    try {
        image.GetRectTransform();
        // FAIL returns from the test rather than throwing, so the handler below sees only what
        // GetRectTransform throws.
        FAIL() << "the image has no RectTransform";
    } catch (const std::logic_error& error) {
        // Caught by hand instead of with EXPECT_THROW in order to compare the message, which must
        // give both the component type and the object's path.
        EXPECT_STREQ(error.what(),
                     "engine::Image on 'Canvas/Plain' needs a RectTransform on the same object");
    }
}

}  // namespace
}  // namespace engine::testing
