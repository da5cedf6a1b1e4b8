#pragma once

// An axis-aligned box, as centre and half-size: render and collider extents, spatial queries.

#include <cmath>
#include <iosfwd>
#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    // Half the size on each axis, never negative.
    Vector3 extents;

    constexpr Bounds() = default;
    Bounds(Vector3 centerPoint, Vector3 size)
        : center(centerPoint),
          extents{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f} {}
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }

    // The boundary counts as inside.
    bool Contains(Vector3 point) const;
    // The point itself when inside, else the nearest point on the surface.
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;
    // Touching boxes intersect.
    bool Intersects(const Bounds& other) const;
    // Distance along the ray to the first hit, 0 when the origin is inside; nothing on a miss.
    std::optional<float> IntersectRay(const Ray& ray) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) = default;
};

std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

}  // namespace engine
