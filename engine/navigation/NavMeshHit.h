#pragma once

// The answer of a navigation-mesh sample: the nearest mesh point within reach, if any.

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    bool hit = false;
    // On a miss: the queried point itself, so a caller that ignores the flag gets a finite position.
    Vector3 position;
    // From the queried point; infinite on a miss.
    float distance = 0.0f;
    // Area type of the polygon found.
    int area = 0;
};

}  // namespace engine
