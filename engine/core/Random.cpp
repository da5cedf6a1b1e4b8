/*
 * Derives all numbers, points and child seeds from one engine, so the order of calls decides what
 * each caller gets. The integer Range and the point methods may use a varying number of draws,
 * since they retry rejected ones.
 */
#include "engine/core/Random.h"

#include <limits>

namespace engine {

Random::Random(std::uint32_t seed) : engine(seed) {}

void Random::SetSeed(std::uint32_t seed) {
    engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the difference can overflow int: the full int range gives a span of
    // 4294967295.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    // Rejection keeps every value equally likely: draws past the last whole multiple of span are redrawn.
    constexpr std::uint64_t outcomes = std::uint64_t{1} << 32;
    // For a span of 10, 4294967296 % 10 is 6, so limit is 4294967290 and the top six outcomes are
    // redrawn.
    const std::uint64_t limit = outcomes - outcomes % span;
    std::uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

double Random::Unit() {
    // Dividing by the largest draw, not by the number of outcomes, is what lets the result reach
    // exactly 1.
    return static_cast<double>(engine()) / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double t = Unit();
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

float Random::Value() {
    return static_cast<float>(Unit());
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        // Braces evaluate left to right, so x, y and z take their draws in a fixed order. Points
        // in the cube's corners are retried, which keeps the density even.
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f) return point;
    }
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f) return point;
    }
}

Random Random::CreateChild() {
    return Random(static_cast<std::uint32_t>(engine()));
}

}  // namespace engine
