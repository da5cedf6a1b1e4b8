#pragma once

// The level geometry a navigation mesh is built from: walkable boxes (a box of zero height is a flat
// plane) and solid obstacle boxes that carve their footprint out of the walkable ground.

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshSourceBox {
    Vector3 center;
    // Full edge lengths along the box's own axes.
    Vector3 size = Vector3::one;
    Quaternion rotation;
    // Area type 0..31 of the walkable top; ignored for obstacles.
    int area = 0;
};

struct NavMeshBuildInput {
    std::vector<NavMeshSourceBox> walkable;
    std::vector<NavMeshSourceBox> obstacles;
};

}  // namespace engine
