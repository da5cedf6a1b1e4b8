#pragma once

// What a ray cast through the physics system reports: the collider component met and where.

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct ColliderHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace engine
