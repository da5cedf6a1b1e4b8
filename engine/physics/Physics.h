#pragma once

// Ray casts and overlap queries of the world a component lives in, so game code asks
// Physics::Raycast(*this, ...) without fetching the physics system itself.

#include <limits>
#include <vector>

#include "engine/physics/PhysicsSystem.h"

namespace engine {

class Physics {
public:
    static bool Raycast(const Component& asker, const Ray& ray, ColliderHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask mask = LayerMask::DefaultRaycastLayers()) {
        return PhysicsSystem::Of(asker).Raycast(ray, hit, maxDistance, mask);
    }
    static std::vector<Collider*> OverlapSphere(const Component& asker, Vector3 center, float radius,
                                                LayerMask mask = LayerMask::All()) {
        return PhysicsSystem::Of(asker).OverlapSphere(center, radius, mask);
    }
};

}  // namespace engine
