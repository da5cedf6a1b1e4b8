#include "drone/composition/DroneComponents.h"

#include "drone/projectile/Projectile.h"
#include "engine/content/ComponentRegistry.h"

namespace Game::Composition {

void RegisterDroneComponents(engine::ComponentRegistry& registry) {
    // Projectiles.
    registry.Register<Scripts::Drone::Projectile>("Projectile");
}

}  // namespace Game::Composition
