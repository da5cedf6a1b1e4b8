#pragma once

// A path over the navigation mesh as the corners an agent walks through, start and end included.

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus {
    // Reaches the requested end.
    Complete,
    // Ends at the reachable point nearest the requested end.
    Partial,
    // Start or end is off the mesh.
    Invalid,
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners;

    float Length() const {
        float length = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            length += Vector3::Distance(corners[i - 1], corners[i]);
        }
        return length;
    }
};

}  // namespace engine
