/*
 * Answers closest-point, ray and bounds queries for spheres, boxes and capsules in closed form.
 * Box and capsule points and rays are first moved into the shape's local space, where the shape is
 * centred on the origin and its axes line up with the coordinate axes; results are then turned
 * back to world space. Spheres skip that step, as rotation does not change them. A capsule is
 * treated throughout as all points within its radius of a central segment.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float& AxisRef(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
float Axis(const Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
Vector3 UnitAxis(int axis) {
    return axis == 0 ? Vector3::right : (axis == 1 ? Vector3::up : Vector3::forward);
}
int AxisIndex(ShapeAxis axis) {
    return axis == ShapeAxis::X ? 0 : (axis == ShapeAxis::Y ? 1 : 2);
}
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// The straight part of a capsule, as half its length along its axis.
float CapsuleHalfSegment(const CapsuleShape& capsule) {
    // Height includes both round ends: height 2 and radius 0.5 give 0.5. When the height is less
    // than twice the radius the result is clamped to 0 and the capsule becomes a sphere.
    return std::max(0.0f, capsule.height * 0.5f - capsule.radius);
}

// Ray entry into a sphere, origin outside it; the ray direction is unit length.
std::optional<ShapeRayHit> IntersectSphere(Vector3 center, float radius, Vector3 origin, Vector3 direction,
                                           float maxDistance) {
    const Vector3 offset = origin - center;
    const float b = Vector3::Dot(offset, direction);
    const float c = offset.SqrMagnitude() - radius * radius;
    // Solves t*t + 2*b*t + c = 0, which has no leading factor because the direction is unit
    // length. From 5 units away, aimed at the centre of a sphere of radius 1: b = -5, c = 24,
    // discriminant 1, so t = 4. A negative c means the origin is inside.
    const float discriminant = b * b - c;
    if (c < 0.0f || discriminant < 0.0f) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(discriminant);
    // The smaller root is the entry point; if it is negative here, the sphere lies behind the
    // origin.
    if (t < 0.0f || t > maxDistance) {
        return std::nullopt;
    }
    return ShapeRayHit{t, (origin + direction * t - center) / std::max(radius, 1e-12f)};
}

std::optional<ShapeRayHit> IntersectBoxLocal(Vector3 half, Vector3 origin, Vector3 direction,
                                             float maxDistance) {
    // Clips the ray against the three pairs of parallel faces: it is inside the box from the
    // latest entry to the earliest exit. With half size 1, origin x = -3 and direction +x, the x
    // faces give entry 2 and exit 4.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vector3 enterNormal;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = Axis(origin, axis);
        const float d = Axis(direction, axis);
        const float h = Axis(half, axis);
        // A ray parallel to this pair of faces never crosses them, so it either misses outright or
        // is not limited by this axis. Skipping also avoids dividing by almost zero.
        if (std::fabs(d) < 1e-12f) {
            if (o < -h || o > h) {
                return std::nullopt;
            }
            continue;
        }
        const float toLow = (-h - o) / d;
        const float toHigh = (h - o) / d;
        const float near = std::min(toLow, toHigh);
        exit = std::min(exit, std::max(toLow, toHigh));
        if (near > enter) {
            enter = near;
            // The face entered is the one that looks back along the ray, so its normal is opposite
            // in sign to the direction on this axis.
            enterNormal = UnitAxis(axis) * (d > 0.0f ? -1.0f : 1.0f);
        }
    }
    // Entry after exit is a miss. A negative entry means that the origin is already inside or that
    // the box is behind it.
    if (enter > exit || enter < 0.0f || enter > maxDistance) {
        return std::nullopt;
    }
    return ShapeRayHit{enter, enterNormal};
}

std::optional<ShapeRayHit> IntersectCapsuleLocal(const CapsuleShape& capsule, Vector3 origin,
                                                 Vector3 direction, float maxDistance) {
    const int axis = AxisIndex(capsule.axis);
    const float halfSegment = CapsuleHalfSegment(capsule);
    const float radius = capsule.radius;
    Vector3 nearestOnSegment;
    AxisRef(nearestOnSegment, axis) = std::clamp(Axis(origin, axis), -halfSegment, halfSegment);
    // The inside test has to cover the whole capsule before the parts are tried. With half segment
    // 2 and radius 0.5, a ray from the centre along the axis is outside both end spheres and would
    // otherwise report one at distance 1.5.
    if ((origin - nearestOnSegment).SqrMagnitude() < radius * radius) {
        return std::nullopt;
    }
    std::optional<ShapeRayHit> best;
    const auto keep = [&best](std::optional<ShapeRayHit> candidate) {
        if (candidate && (!best || candidate->distance < best->distance)) {
            best = candidate;
        }
    };
    // The side of the cylinder, in the plane across the axis.
    Vector3 flatOrigin = origin;
    Vector3 flatDirection = direction;
    AxisRef(flatOrigin, axis) = 0.0f;
    AxisRef(flatDirection, axis) = 0.0f;
    // The flattened direction is shorter than unit length when the ray slants along the axis, so
    // the quadratic keeps its factor a. Dividing by it makes t a distance along the full ray.
    const float a = flatDirection.SqrMagnitude();
    if (a > 1e-12f) {
        const float b = Vector3::Dot(flatOrigin, flatDirection);
        const float c = flatOrigin.SqrMagnitude() - radius * radius;
        const float discriminant = b * b - a * c;
        if (discriminant >= 0.0f) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            const float along = Axis(origin, axis) + t * Axis(direction, axis);
            // The cylinder solved above is endless; crossings beyond the straight part are left to
            // the end spheres.
            if (t >= 0.0f && t <= maxDistance && std::fabs(along) <= halfSegment) {
                keep(ShapeRayHit{t, (flatOrigin + flatDirection * t) / std::max(radius, 1e-12f)});
            }
        }
    }
    const Vector3 capOffset = UnitAxis(axis) * halfSegment;
    // Whole spheres are tested although half of each is buried in the capsule: a ray from outside
    // meets the outer surface no later than a buried part, and keep holds on to the nearest hit.
    keep(IntersectSphere(capOffset, radius, origin, direction, maxDistance));
    keep(IntersectSphere(-capOffset, radius, origin, direction, maxDistance));
    return best;
}

}  // namespace

Vector3 ClosestPointOnShape(const ColliderShape& shape, const Pose& shapePose, Vector3 point) {
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        const Vector3 offset = point - shapePose.position;
        const float distance = offset.Magnitude();
        if (distance <= sphere->radius) {
            return point;
        }
        // Scales the offset down to the radius: at distance 5 from a sphere of radius 2 the factor
        // is 0.4.
        return shapePose.position + offset * (sphere->radius / distance);
    }
    const Vector3 local = shapePose.InverseTransformPoint(point);
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        const Vector3 half = box->size * 0.5f;
        const Vector3 clamped{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                              std::clamp(local.z, -half.z, half.z)};
        // clamp returns an inside coordinate unchanged, so exact comparison works here. Returning
        // the given point avoids the rounding of a trip through local space and back.
        if (clamped.x == local.x && clamped.y == local.y && clamped.z == local.z) {
            return point;
        }
        return shapePose.TransformPoint(clamped);
    }
    const auto& capsule = std::get<CapsuleShape>(shape);
    const int axis = AxisIndex(capsule.axis);
    const float halfSegment = CapsuleHalfSegment(capsule);
    Vector3 onSegment;
    AxisRef(onSegment, axis) = std::clamp(Axis(local, axis), -halfSegment, halfSegment);
    const Vector3 offset = local - onSegment;
    const float distance = offset.Magnitude();
    if (distance <= capsule.radius) {
        return point;
    }
    return shapePose.TransformPoint(onSegment + offset * (capsule.radius / distance));
}

std::optional<ShapeRayHit> IntersectRayWithShape(const ColliderShape& shape, const Pose& shapePose,
                                                 const Ray& ray, float maxDistance) {
    // The intersection formulas need a unit direction; this turns away a zero one, which points
    // nowhere.
    if (ray.direction.SqrMagnitude() < 0.5f) {
        return std::nullopt;
    }
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        return IntersectSphere(shapePose.position, sphere->radius, ray.origin, ray.direction, maxDistance);
    }
    const Vector3 origin = shapePose.InverseTransformPoint(ray.origin);
    // Moving and turning keep lengths, so maxDistance and the hit distance mean the same in local
    // and world space, and only the normal has to be turned back.
    const Vector3 direction = shapePose.InverseTransformDirection(ray.direction);
    std::optional<ShapeRayHit> hit;
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        hit = IntersectBoxLocal(box->size * 0.5f, origin, direction, maxDistance);
    } else {
        hit = IntersectCapsuleLocal(std::get<CapsuleShape>(shape), origin, direction, maxDistance);
    }
    if (hit) {
        hit->normal = shapePose.TransformDirection(hit->normal);
    }
    return hit;
}

Bounds ShapeWorldBounds(const ColliderShape& shape, const Pose& shapePose) {
    Bounds bounds;
    bounds.center = shapePose.position;
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        const Vector3 half = box->size * 0.5f;
        // Each turned half axis adds its absolute reach on every world axis. A cube of size 2
        // turned 45 degrees about Y reaches 0.707 + 0.707 = 1.414 on X and Z, and still 1 on Y.
        bounds.extents = Abs(shapePose.TransformDirection(Vector3::right) * half.x) +
                         Abs(shapePose.TransformDirection(Vector3::up) * half.y) +
                         Abs(shapePose.TransformDirection(Vector3::forward) * half.z);
    } else if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        bounds.extents = Vector3::one * sphere->radius;
    } else {
        const auto& capsule = std::get<CapsuleShape>(shape);
        const Vector3 segment =
            shapePose.TransformDirection(UnitAxis(AxisIndex(capsule.axis)) * CapsuleHalfSegment(capsule));
        // The segment reaches equally far both ways from the centre, so one absolute end plus the
        // radius bounds both ends.
        bounds.extents = Abs(segment) + Vector3::one * capsule.radius;
    }
    return bounds;
}

}  // namespace engine
