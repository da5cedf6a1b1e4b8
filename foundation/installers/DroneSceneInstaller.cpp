#include "foundation/installers/DroneSceneInstaller.h"

#include "drone/weapons/DroneWeaponController.h"
#include "engine/di/ScopeBuilder.h"

namespace Game::Scripts::Installers {

void DroneSceneInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindInterfaces<Drone::DroneWeaponController>();
}

}  // namespace Game::Scripts::Installers
