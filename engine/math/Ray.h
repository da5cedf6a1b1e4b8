#pragma once

// A half-line from origin along a unit direction: ray casts and screen picking.

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    constexpr Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(Vector3 originPoint, Vector3 towards) : origin(originPoint), direction(towards.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

std::ostream& operator<<(std::ostream& out, const Ray& ray);

}  // namespace engine
