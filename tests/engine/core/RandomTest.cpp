/*
 * Checks that random draws can be repeated from a seed and that they stay within their bounds.
 * Repeatability is compared over MixedDraws, which mixes several kinds of draw so that the amount
 * each takes from the generator counts too. The seeds are fixed, so the loops and the spread check
 * give the same outcome on each run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Advances the generator it is given, so two lists can match only if both generators start from
// the same state. Gives 20 rounds of 4 draws, 80 values in all.
std::vector<float> MixedDraws(Random& random) {
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(static_cast<float>(random.Range(0, 100)));
        draws.push_back(random.Range(-5.0f, 5.0f));
        draws.push_back(random.Value());
        draws.push_back(random.InsideUnitSphere().x);
    }
    return draws;
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random first(1234);
    Random second(1234);
    Random other(4321);
    const auto draws = MixedDraws(first);
    EXPECT_EQ(draws, MixedDraws(second));
    EXPECT_NE(draws, MixedDraws(other));
}

TEST(Random, SetSeedRestartsTheSequence) {
    Random random(7);
    const auto draws = MixedDraws(random);
    random.SetSeed(7);
    EXPECT_EQ(draws, MixedDraws(random));
}

// The engine's own distributions over the standard's fully specified generator: these numbers are the
// same on every platform and standard library, so recorded runs replay.
TEST(Random, DrawsArePinnedForASeed) {
    Random random(42);
    std::vector<int> integers;
    for (int i = 0; i < 5; ++i) integers.push_back(random.Range(0, 1000));
    EXPECT_EQ(integers, (std::vector<int>{542, 67, 876, 414, 26}));
    // Follows the five integer draws on the same generator, so the number also depends on how much
    // those consumed.
    EXPECT_FLOAT_EQ(random.Range(10.0f, 20.0f), 17.7969093f);
}

TEST(Random, IntegerRangeExcludesItsUpperBound) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(-2, 3));
    // With 1000 draws over five values, the set must hold each of them and never the bound 3.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, IntegerRangeEdges) {
    Random random(2);
    // An empty range and a reversed one both return the first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, doesn't fit in an int, so computing it in signed
        // arithmetic would overflow.
        const int value = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
    }
}

TEST(Random, RealRangeIncludesBothBounds) {
    Random random(3);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(-1.0f, 4.0f);
        EXPECT_GE(value, -1.0f);
        EXPECT_LE(value, 4.0f);
        // Reversed real bounds still give a value between them, unlike the integer version.
        const float reversed = random.Range(4.0f, -1.0f);
        EXPECT_GE(reversed, -1.0f);
        EXPECT_LE(reversed, 4.0f);
        const float unit = random.Value();
        EXPECT_GE(unit, 0.0f);
        EXPECT_LE(unit, 1.0f);
    }
}

TEST(Random, PointsFallInsideTheUnitBallAndDiscAndSpreadOverThem) {
    Random random(4);
    int negativeX = 0;
    for (int i = 0; i < 1000; ++i) {
        const Vector3 point = random.InsideUnitSphere();
        EXPECT_LE(point.SqrMagnitude(), 1.0f);
        EXPECT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f);
        if (point.x < 0.0f) ++negativeX;
    }
    // About 500 of 1000 evenly spread points have a negative x. The margin of 100 on either side
    // allows for chance but catches points that favour one half.
    EXPECT_GT(negativeX, 400);
    EXPECT_LT(negativeX, 600);
}

TEST(Random, AChildStreamIsReproducibleAndIndependentOfLaterParentDraws) {
    Random parent(9);
    Random child = parent.CreateChild();
    Random sameParent(9);
    Random sameChild = sameParent.CreateChild();
    // Drawn after the child was made, so it must not change what the child gives.
    sameParent.Range(0, 10);
    EXPECT_EQ(MixedDraws(child), MixedDraws(sameChild));
    EXPECT_NE(MixedDraws(parent), MixedDraws(child));
}

}  // namespace
}  // namespace engine
