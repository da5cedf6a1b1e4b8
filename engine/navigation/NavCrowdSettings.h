#pragma once

// Capacity of a NavCrowd and how far it searches to put a point on the mesh.

#include "engine/math/Vector3.h"

namespace engine {

struct NavCrowdSettings {
    int maxAgents = 512;
    // No agent may be wider; it also sets the reach of placing and warping an agent (twice it across).
    float maxAgentRadius = 2.0f;
    // Half size of the box searched around a destination for the mesh point to walk to.
    Vector3 destinationReach{2.0f, 4.0f, 2.0f};
};

}  // namespace engine
