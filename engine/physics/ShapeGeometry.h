#pragma once

// Exact geometry of a collider shape placed at a pose (the shape's centre and turn): closest points,
// ray entry and world bounds. Computed analytically, free of the simulation's collision margins.

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct ShapeRayHit {
    float distance = 0.0f;
    Vector3 normal;
};

// The point itself when it lies inside or on the shape, else the nearest point of the surface.
Vector3 ClosestPointOnShape(const ColliderShape& shape, const Pose& shapePose, Vector3 point);

// Where the ray first enters the shape within maxDistance. A ray starting inside the shape does not hit
// it, so a caster inside its own collider sees past it.
std::optional<ShapeRayHit> IntersectRayWithShape(const ColliderShape& shape, const Pose& shapePose,
                                                 const Ray& ray, float maxDistance);

Bounds ShapeWorldBounds(const ColliderShape& shape, const Pose& shapePose);

}  // namespace engine
