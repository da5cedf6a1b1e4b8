#pragma once

// What a ray cast reports about the collider it met.

#include "engine/math/Vector3.h"
#include "engine/physics/ColliderId.h"

namespace engine {

struct RaycastHit {
    ColliderId collider;
    // The owner given when the collider was made.
    void* owner = nullptr;
    Vector3 point;
    // Unit surface normal at the point, facing the ray's origin side.
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace engine
