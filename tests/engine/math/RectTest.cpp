/*
 * Checks that rectangles are half-open, so neighbours that share an edge neither overlap nor both
 * claim a point on it.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    const Rect rect{10.0f, 20.0f, 100.0f, 50.0f};
    // Covers the same area from the opposite corner: 110 - 100 = 10 and 70 - 50 = 20. The included
    // edges must follow the smaller coordinates, not the stored corner.
    const Rect flipped{110.0f, 70.0f, -100.0f, -50.0f};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {{{50.0f, 40.0f}, true},  {{10.0f, 20.0f}, true}, {{110.0f, 40.0f}, false},
                          {{50.0f, 70.0f}, false}, {{9.9f, 40.0f}, false}, {{50.0f, 19.9f}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point;
        EXPECT_EQ(flipped.Contains(c.point), c.inside) << "negative size, " << c.point;
    }
    EXPECT_EQ(rect.Center(), (Vector2{60.0f, 45.0f}));
    EXPECT_EQ(Rect::MinMaxRect(10.0f, 20.0f, 110.0f, 70.0f), rect);
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect rect{0.0f, 0.0f, 10.0f, 10.0f};
    EXPECT_TRUE(rect.Overlaps({5.0f, 5.0f, 10.0f, 10.0f}));
    // One rectangle lies wholly inside the other, so no edges cross, yet they still share area.
    EXPECT_TRUE(rect.Overlaps({2.0f, 2.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(rect.Overlaps({10.0f, 0.0f, 5.0f, 5.0f})) << "shared edge only";
    EXPECT_FALSE(rect.Overlaps({20.0f, 20.0f, 5.0f, 5.0f}));
}

}  // namespace
}  // namespace engine
