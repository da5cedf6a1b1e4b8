#pragma once

// One live particle of a particle system, in world space.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;
};

}  // namespace engine
