#pragma once

// The event system's way to 3-D objects: the ray from the main camera through the screen point, cast into
// the physics world (trigger colliders included) over the layers that camera sees.

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/ui/IPointerRaycaster3D.h"
#include "engine/ui/UITypes.h"

namespace engine {
class PhysicsSystem;
class Services;
}  // namespace engine

namespace dronegame {

class PhysicsPointerRaycaster final : public engine::IPointerRaycaster3D {
public:
    PhysicsPointerRaycaster(const engine::Services& services, engine::PhysicsSystem& physics)
        : services(services), physics(physics) {}

    // Nothing without a main camera.
    std::optional<engine::PointerHit> Raycast(engine::Vector2 screenPoint) const override;

private:
    const engine::Services& services;
    engine::PhysicsSystem& physics;
};

}  // namespace dronegame
