/*
 * Checks a ray's direction and the box operations built on it: containment, closest point, growth,
 * overlap and ray entry. Most tests start from the same off-centre box with three different side
 * lengths, so that mixed-up axes or a forgotten centre change the result. Points and boxes that
 * just touch the surface count as inside or hitting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "tests/engine/math/MathMatchers.h"

namespace engine {
namespace {

using engine::testing::IsNear;

// A 2 x 4 x 6 box centred on (1, 2, 3): spans x 0..2, y 0..4, z 0..6.
Bounds Box() {
    return Bounds{{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}};
}

TEST(Ray, NormalisesItsDirection) {
    // The direction has length 5 and must be scaled to 1, so that GetPoint(2) lies 2 units away,
    // not 10.
    const Ray ray{{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f}};
    EXPECT_EQ(ray.direction, Vector3::forward);
    EXPECT_EQ(ray.GetPoint(2.0f), (Vector3{1.0f, 0.0f, 2.0f}));
}

TEST(Bounds, SizeMinMaxAndContainmentIncludeTheBoundary) {
    const Bounds box = Box();
    EXPECT_EQ(box.Size(), (Vector3{2.0f, 4.0f, 6.0f}));
    EXPECT_EQ(box.Min(), Vector3::zero);
    EXPECT_EQ(box.Max(), (Vector3{2.0f, 4.0f, 6.0f}));
    // Extents are half the size without its sign, so -2 gives 1.
    EXPECT_EQ((Bounds{Vector3::zero, {-2.0f, 2.0f, 2.0f}}).extents, Vector3::one) << "negative size";
    EXPECT_EQ(Bounds::FromMinMax(Vector3::zero, {2.0f, 4.0f, 6.0f}), box);

    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {{{1.0f, 2.0f, 3.0f}, true},    {Vector3::zero, true},
                          {{2.0f, 4.0f, 6.0f}, true},    {{2.01f, 2.0f, 3.0f}, false},
                          {{1.0f, -0.01f, 3.0f}, false}, {{1.0f, 2.0f, 6.5f}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(box.Contains(c.point), c.inside) << c.point;
    }
}

TEST(Bounds, ClosestPointClampsOntoTheSurface) {
    const Bounds box = Box();
    EXPECT_EQ(box.ClosestPoint({1.0f, 1.0f, 1.0f}), (Vector3{1.0f, 1.0f, 1.0f}));
    // Each axis is clamped alone: x 5 to 2, z -3 to 0, while y is already in range. The squared
    // distance is then 3 * 3 + 3 * 3 = 18.
    EXPECT_EQ(box.ClosestPoint({5.0f, 2.0f, -3.0f}), (Vector3{2.0f, 2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(box.SqrDistance({5.0f, 2.0f, -3.0f}), 18.0f);
    EXPECT_FLOAT_EQ(box.SqrDistance({1.0f, 1.0f, 1.0f}), 0.0f);
}

TEST(Bounds, EncapsulateAndExpandGrowTheBox) {
    Bounds box = Box();
    box.Encapsulate(Vector3{-2.0f, 1.0f, 10.0f});
    EXPECT_EQ(box.Min(), (Vector3{-2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(box.Max(), (Vector3{2.0f, 4.0f, 10.0f}));
    // This box spans -1..1, 9..11 and -1..1, so it raises the top of y to 11 and lowers the bottom
    // of z to -1.
    box.Encapsulate(Bounds{{0.0f, 10.0f, 0.0f}, Vector3::one * 2.0f});
    EXPECT_EQ(box.Max(), (Vector3{2.0f, 11.0f, 10.0f}));
    EXPECT_EQ(box.Min(), (Vector3{-2.0f, 0.0f, -1.0f}));

    Bounds grown = Box();
    // The amount is added to the whole size, not to each side, so a width of 2 becomes 4.
    grown.Expand(2.0f);
    EXPECT_EQ(grown.Size(), (Vector3{4.0f, 6.0f, 8.0f}));
    grown.Expand(-100.0f);
    EXPECT_EQ(grown.Size(), Vector3::zero) << "shrinking stops at zero";
}

TEST(Bounds, IntersectsCountsTouchingBoxes) {
    const Bounds box = Box();
    struct Case {
        Bounds other;
        bool hits;
    };
    // The second box spans x 2..4 and shares the face at x 2, which is a hit; the third starts at
    // 2.5 and misses.
    const Case cases[] = {{Bounds{{1.0f, 2.0f, 3.0f}, Vector3::one}, true},
                          {Bounds{{3.0f, 2.0f, 3.0f}, Vector3::one * 2.0f}, true},
                          {Bounds{{3.5f, 2.0f, 3.0f}, Vector3::one * 2.0f}, false},
                          {Bounds{{1.0f, 2.0f, 3.0f}, Vector3::one * 100.0f}, true},
                          {Bounds{{1.0f, -5.0f, 3.0f}, Vector3::one}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(box.Intersects(c.other), c.hits) << c.other;
        // Overlap must not depend on which box is asked.
        EXPECT_EQ(c.other.Intersects(box), c.hits) << c.other;
    }
}

TEST(Bounds, IntersectRayReturnsTheEntryDistance) {
    const Bounds box = Box();
    struct Case {
        Ray ray;
        std::optional<float> distance;
    };
    // In the last case the direction is normalised, so the ray from (-1, 2, -1) enters at (0, 2,
    // 0) after the square root of 2, not after 1.
    const Case cases[] = {
        {Ray{{1.0f, 2.0f, -4.0f}, Vector3::forward}, 4.0f},
        {Ray{{-3.0f, 2.0f, 3.0f}, Vector3::right}, 3.0f},
        {Ray{{1.0f, 2.0f, 3.0f}, Vector3::up}, 0.0f},             // starts inside
        {Ray{{1.0f, 2.0f, -4.0f}, Vector3::back}, std::nullopt},  // points away
        {Ray{{5.0f, 2.0f, -4.0f}, Vector3::forward}, std::nullopt},
        {Ray{{-1.0f, 2.0f, -1.0f}, {1.0f, 0.0f, 1.0f}}, std::sqrt(2.0f)},
    };
    for (const auto& c : cases) {
        const std::optional<float> hit = box.IntersectRay(c.ray);
        // Stops on a mismatch, so the expected distance is never dereferenced when it is empty.
        ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.ray;
        if (hit) {
            EXPECT_NEAR(*hit, *c.distance, 1e-5f) << c.ray;
        }
    }
}

}  // namespace
}  // namespace engine
