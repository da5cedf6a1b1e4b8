#pragma once

// A triangle mesh on the CPU, ready to upload: positions with their outward normals, and indices
// (three per triangle) into them.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
