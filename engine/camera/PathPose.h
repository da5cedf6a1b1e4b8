#pragma once

// A point on a path and the rotation that faces along it.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct PathPose {
    Vector3 position;
    Quaternion rotation;
};

}  // namespace engine
