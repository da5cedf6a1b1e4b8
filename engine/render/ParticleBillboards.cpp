/*
 * Turns particles into plain vertices on the CPU, ready for a triangle draw without indices. Build
 * filters the systems and AddParticle appends six vertices per particle, in the order the
 * particles are found, with no sorting by depth. The fade is worked out here and stored in the
 * vertex alpha.
 */
#include "engine/render/ParticleBillboards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTypes.h"
#include "engine/visual/ParticleSystem.h"

namespace engine {

namespace {

void AddParticle(std::vector<BillboardVertex>& vertices, const Particle& particle, Vector3 right,
                 Vector3 up) {
    const float halfSize = particle.size * 0.5f;
    // A particle without a positive lifetime counts as finished, which avoids a division by zero
    // and makes it fully transparent. With lifetime 2, age 0.5 and alpha 0.8, life is 0.25 and the
    // alpha becomes 0.6.
    const float life = particle.lifetime > 0.0f ? Mathf::Clamp01(particle.age / particle.lifetime) : 1.0f;
    const Color color = particle.color;
    const float alpha = color.a * (1.0f - life);
    const float corners[ParticleBillboards::verticesPerParticle][2] = {{-1, -1}, {1, -1}, {1, 1},
                                                                       {-1, -1}, {1, 1},  {-1, 1}};
    for (const auto& corner : corners) {
        const Vector3 at = particle.position + (right * corner[0] + up * corner[1]) * halfSize;
        vertices.push_back({{at.x, at.y, at.z}, {color.r, color.g, color.b, alpha}, {corner[0], corner[1]}});
    }
}

}  // namespace

std::vector<BillboardVertex> ParticleBillboards::Build(const Services& services, std::uint32_t cullingMask,
                                                       Vector3 cameraRight, Vector3 cameraUp) {
    std::vector<BillboardVertex> vertices;
    for (const ParticleSystem* system : services.FindObjectsOfType<ParticleSystem>()) {
        if (!system->Enabled() || !IsLayerVisible(cullingMask, system->GetGameObject().Layer())) continue;
        for (const Particle& particle : system->Particles())
            AddParticle(vertices, particle, cameraRight, cameraUp);
    }
    return vertices;
}

}  // namespace engine
