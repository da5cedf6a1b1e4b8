#pragma once

// The live particles of every enabled particle system on an active object whose layer the culling mask
// includes, as camera-facing squares (two triangles each) the size of the particle, fading out over
// their lifetime.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Services;

class ParticleBillboards {
public:
    static constexpr int verticesPerParticle = 6;

    // cameraRight and cameraUp are unit vectors of the camera's rotation.
    static std::vector<BillboardVertex> Build(const Services& services, std::uint32_t cullingMask,
                                              Vector3 cameraRight, Vector3 cameraUp);
};

}  // namespace engine
