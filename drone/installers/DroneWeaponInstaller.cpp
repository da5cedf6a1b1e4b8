/*
 * Binds one machine gun and a list of rocket controllers from the hierarchy, so several launchers
 * can reach the same consumer.
 */
#include "drone/installers/DroneWeaponInstaller.h"

#include "drone/weapons/MachineGunController.h"
#include "drone/weapons/RocketController.h"
#include "engine/di/ScopeBuilder.h"

namespace Game::Scripts::Installers {

void DroneWeaponInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindFromHierarchy<Drone::MachineGunController>();
    builder.BindListFromHierarchy<Drone::RocketController>();
}

}  // namespace Game::Scripts::Installers
