#include "drone/composition/DroneComponents.h"

#include "drone/installers/DroneWeaponInstaller.h"
#include "drone/projectile/Projectile.h"
#include "drone/weapons/MachineGunController.h"
#include "engine/content/ComponentRegistry.h"

namespace Game::Composition {

void RegisterDroneComponents(engine::ComponentRegistry& registry) {
    // Projectiles.
    registry.Register<Scripts::Drone::Projectile>("Projectile");

    // Weapons.
    registry.Register<Scripts::Drone::MachineGunController>("MachineGunController");
    registry.Register<Scripts::Installers::DroneWeaponInstaller>("DroneWeaponInstaller");
}

}  // namespace Game::Composition
