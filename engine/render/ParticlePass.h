#pragma once

// Draws particle billboards into the bound target as soft round spots, blended over the scene and
// hidden behind nearer surfaces without hiding each other. It owns its shader and a streaming vertex
// buffer, and needs its context to be current.

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class ParticlePass {
public:
    ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;
    ~ParticlePass();

    void Draw(const std::vector<BillboardVertex>& vertices, const Matrix4x4& viewProjection) const;

private:
    ShaderProgram program;
    int viewProjectionLocation;
    unsigned int vertexArray = 0;
    unsigned int vertexBuffer = 0;
};

}  // namespace engine
