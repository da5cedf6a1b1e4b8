#pragma once

// A mesh uploaded to the GPU (vertex array, vertex and index buffers), drawn as triangles with the
// position at attribute 0 and the normal at attribute 1. It needs its context to be current.

#include "engine/render/RenderTypes.h"

namespace engine {

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& mesh);
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    void Draw() const;

private:
    unsigned int vertexArray = 0;
    unsigned int vertexBuffer = 0;
    unsigned int indexBuffer = 0;
    int indexCount = 0;
};

}  // namespace engine
