#pragma once

// The world's seedable random generator. Draws use std::mt19937 (fully specified by the standard) and
// the engine's own distributions, so a seed gives the same numbers on every platform.

#include <cstdint>
#include <random>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 0);

    void SetSeed(std::uint32_t seed);

    // An integer in [minInclusive, maxExclusive), uniform; minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A real number between the two bounds, both included (the bounds may come in either order).
    float Range(float minInclusive, float maxInclusive);
    // A real number in [0, 1], both included.
    float Value();
    // A point uniformly inside the ball of radius 1 (its surface included).
    Vector3 InsideUnitSphere();
    // A point uniformly inside the disc of radius 1 (its edge included).
    Vector2 InsideUnitCircle();

    // A separate generator seeded from this one's next draw: a per-state stream (a shuffle) that does
    // not disturb the order of this generator's later draws beyond that one seed.
    Random CreateChild();

private:
    // In [0, 1], both included, with double precision.
    double Unit();

    std::mt19937 engine;
};

}  // namespace engine
