/*
 * Binds the machine-gun controller found in the hierarchy into the scope being built, keeping no
 * state itself.
 */
#include "battlefield/turrets/AirDefenceWeaponInstaller.h"

#include "drone/weapons/MachineGunController.h"
#include "engine/di/ScopeBuilder.h"

namespace Game::Scripts::Installers {

void AirDefenceWeaponInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindFromHierarchy<Drone::MachineGunController>();
}

}  // namespace Game::Scripts::Installers
