/*
 * Binds the drone's camera, projectile and weapon component types to name strings in the component
 * registry it is given.
 */
#include "drone/composition/DroneComponents.h"

#include "drone/camera/CameraController.h"
#include "drone/camera/DroneCameraController.h"
#include "drone/camera/EnemyCameraDetector.h"
#include "drone/camera/EnemyFOVController.h"
#include "drone/camera/ImpulseController.h"
#include "drone/camera/TimeRegulator.h"
#include "drone/installers/DroneWeaponInstaller.h"
#include "drone/projectile/Projectile.h"
#include "drone/weapons/MachineGunController.h"
#include "drone/weapons/Rocket.h"
#include "drone/weapons/RocketController.h"
#include "engine/content/ComponentRegistry.h"

namespace Game::Composition {

// Each name is a literal separate from the class, so renaming a class does not change the name it
// is registered under. The names leave out the namespace, so they have to differ even between
// classes from different namespaces.
void RegisterDroneComponents(engine::ComponentRegistry& registry) {
    // Camera rig.
    registry.Register<Scripts::Drone::CameraController>("CameraController");
    registry.Register<Scripts::Drone::DroneCameraController>("DroneCameraController");
    // This type sits in Scripts, not Scripts::Drone like the rest of the camera rig.
    registry.Register<Scripts::TimeRegulator>("TimeRegulator");
    registry.Register<Scripts::Drone::ImpulseController>("ImpulseController");
    registry.Register<Scripts::Drone::EnemyCameraDetector>("EnemyCameraDetector");
    registry.Register<Scripts::Drone::EnemyFOVController>("EnemyFOVController");

    // Projectiles.
    registry.Register<Scripts::Drone::Projectile>("Projectile");
    registry.Register<Scripts::Drone::Rocket>("Rocket");

    // Weapons.
    registry.Register<Scripts::Drone::MachineGunController>("MachineGunController");
    registry.Register<Scripts::Drone::RocketController>("RocketController");
    // The installer is registered like the other components, under its own name.
    registry.Register<Scripts::Installers::DroneWeaponInstaller>("DroneWeaponInstaller");
}

}  // namespace Game::Composition
